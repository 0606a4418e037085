/*
 * Maps move indices to direction pads and headings. It predicts the tank's positions by running
 * the game's own DriveStep frame after frame, with a blocked test that joins terrain to enemy
 * bodies.
 */
#include "bot/tank_model.h"

#include "actors/fixed_math.h"
#include "platform/platform.h"
#include "player/tank_drive.h"

namespace bot {
namespace {

// The pads of the moves, in heading order from 0.
constexpr int kPads[kMoves] = {
    0,
    kPadRight,
    kPadRight | kPadDown,
    kPadDown,
    kPadLeft | kPadDown,
    kPadLeft,
    kPadLeft | kPadUp,
    kPadUp,
    kPadRight | kPadUp,
};

}  // namespace

int MovePad(int move) { return kPads[move]; }
int MoveHeading(int move) { return HeadingOfDirection(DirectionOfPad(kPads[move])); }

int MoveOfHeading(int32_t heading) {
  // Starting at 1 keeps the no-direction move from ever matching; a heading no pad has gives 0.
  for (int m = 1; m < kMoves; m++)
    if (MoveHeading(m) == NormalizeAngle(heading)) return m;
  return 0;
}

void TankModel::Predict(const Ground& ground, const std::vector<Body>& bodies, Point from, int move,
                        bool special, int steps, Point* out) {
  const DriveVelocity v = VelocityOf(DirectionOfPad(kPads[move]), special);
  Point p = from;
  // A step that goes nowhere lands where the tank already stands.
  auto blocked = [&](int32_t x, int32_t y) {
    // Enemy bodies are still checked even when the step stays in place.
    if ((x != p.x || y != p.y) && !ground.TankFits(x, y)) return true;
    for (const Body& b : bodies)
      if (BodyStopsTank(ToPixels(x), ToPixels(y), kTankHitSize, b.x, b.y, b.halfW, b.halfH))
        return true;
    return false;
  };
  for (int i = 0; i < steps; i++) {
    // The blocked test reads p by reference, so each step is judged against the position before it
    // moves.
    DriveStep(p.x, p.y, v, kWorldWidth, kWorldHeight, blocked);
    // The out array must hold at least `steps` points; out[i] is the position after i + 1 frames.
    out[i] = p;
  }
}

}  // namespace bot
