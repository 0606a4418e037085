// How the tank turns and drives, as pure rules over plain values: the tank's
// update plays them, and whatever foresees the tank plays the same ones.
#pragma once
#include <cstdint>

#include "actors/fixed_math.h"
#include "player/player.h"
#include "world/fixed10.h"
#include "world/stage_data.h"

// Fixed10 a frame on a straight line; the bomb key held halves it.
constexpr int32_t kTankSpeed = 3200;
// Hull and turret turn this much of a heading a frame.
constexpr int32_t kTankTurnStep = 64;

struct PadDirection {
  int32_t x, y;  // each -1, 0 or 1; y grows downwards
};
// The pad's arrows as the tank reads them: right beats left, up beats down.
PadDirection DirectionOfPad(int32_t pad);
// The heading hull and turret turn to for a direction; -1 for none.
int32_t HeadingOfDirection(PadDirection d);
// One frame's turn from `current` toward `target`: the shorter way round,
// the negative way for a reversal, nothing once there.
int32_t TurnStep(int32_t target, int32_t current);

struct DriveVelocity {
  int32_t vx, vy;  // Fixed10 a frame
};
// Diagonals go at the straight speed divided by 1.41 on each axis.
DriveVelocity VelocityOf(PadDirection d, bool special);

// These two are inline: the tank's every move asks them of every enemy.
// Whether an enemy in this state stops the tank: a live one does, and the
// last boss's wreck stays solid.
inline bool SolidToTank(int32_t state, int32_t type) {
  return state == 1 || state == 2 || (state >= 3 && type == kBossKind);
}
// Whether an enemy body centred at (ex, ey) with half sizes (hitW, hitH),
// round when they are equal, stops a tank of hit size `tankHit` centred at
// (px, py); whole pixels.
inline bool BodyStopsTank(int32_t px, int32_t py, int32_t tankHit, int32_t ex, int32_t ey,
                          int32_t hitW, int32_t hitH) {
  return hitW == hitH ? InCircle(px, py, ex, ey, hitW + 2 * tankHit)
                      : InBox(px, py, ex, ey, hitW + tankHit, hitH + tankHit);
}

// One frame's drive from (x, y), Fixed10, in a world of width x height
// pixels. Each axis is held back at the world's edge on its own; then, with
// no sliding, a step whose end `blocked(x, y)` refuses moves on neither axis.
template <class Blocked>
void DriveStep(int32_t& x, int32_t& y, DriveVelocity v, int32_t width, int32_t height,
               Blocked blocked) {
  const int32_t nx = x + v.vx, ny = y + v.vy;
  const int32_t right = ToFixed(width) - kTankClearance, bottom = ToFixed(height) - kTankClearance;
  const int32_t cx = kTankClearance < nx && nx < right ? nx : x;
  const int32_t cy = kTankClearance < ny && ny < bottom ? ny : y;
  if (blocked(cx, cy)) return;
  x = cx;
  y = cy;
}
