/*
 * Pure rules that turn pad bits into a direction, a heading, a one-frame turn and a velocity for
 * the tank.
 */
#include "player/tank_drive.h"

#include "platform/platform.h"

namespace {

// Heading for (x + 1, y + 1); -1 where nothing is pressed.
constexpr int32_t kHeadings[3][3] = {{640, 512, 384}, {768, -1, 256}, {896, 0, 128}};

}  // namespace

PadDirection DirectionOfPad(int32_t pad) {
  PadDirection d{0, 0};
  if (pad & kPadDown) d.y = 1;
  if (pad & kPadLeft) d.x = -1;
  if (pad & kPadRight) d.x = 1;
  if (pad & kPadUp) d.y = -1;
  return d;
}

// The table is indexed [x + 1][y + 1]. For example, right (1, 0) gives 0 and down (0, 1) gives
// 256.
int32_t HeadingOfDirection(PadDirection d) { return kHeadings[d.x + 1][d.y + 1]; }

int32_t TurnStep(int32_t target, int32_t current) {
  const int32_t d = target - current;
  // A difference of 256 gives +64 and one of -768 also gives +64, the shorter way round. Exactly
  // -512 gives -64.
  if ((d > 0 && d < 512) || d < -512) return kTankTurnStep;
  if (d >= 512 || (d >= -512 && d < 0)) return -kTankTurnStep;
  return 0;
}

DriveVelocity VelocityOf(PadDirection d, bool special) {
  const int32_t base = special ? kTankSpeed / 2 : kTankSpeed;
  // A diagonal gives 3200 * 100 / 141 = 2269 on each axis.
  const int32_t divisor = d.x != 0 && d.y != 0 ? 141 : 100;
  return {d.x * base * 100 / divisor, d.y * base * 100 / divisor};
}
