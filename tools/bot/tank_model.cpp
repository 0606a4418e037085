#include "bot/tank_model.h"

#include "actors/fixed_math.h"
#include "platform/platform.h"
#include "player/player.h"

namespace bot {
namespace {

constexpr int32_t kTankHitW = 4;

// Pads and (dirX, dirY) of the moves, in heading order from 0.
struct Dir {
  int pad, dx, dy;
};
constexpr Dir kDirs[kMoves] = {
    {0, 0, 0},
    {kPadRight, 1, 0},
    {kPadRight | kPadDown, 1, 1},
    {kPadDown, 0, 1},
    {kPadLeft | kPadDown, -1, 1},
    {kPadLeft, -1, 0},
    {kPadLeft | kPadUp, -1, -1},
    {kPadUp, 0, -1},
    {kPadRight | kPadUp, 1, -1},
};

bool BodyBlocks(const Body& b, int32_t x, int32_t y) {
  const int32_t px = x / 1024, py = y / 1024;
  return b.round ? InCircle(px, py, b.x, b.y, b.halfW + 2 * kTankHitW)
                 : InBox(px, py, b.x, b.y, b.halfW + kTankHitW, b.halfH + kTankHitW);
}

}  // namespace

int MovePad(int move) { return kDirs[move].pad; }
int MoveHeading(int move) { return move == 0 ? -1 : (move - 1) * 128; }
int MoveOfHeading(int32_t heading) { return NormalizeAngle(heading) / 128 + 1; }

void TankModel::Predict(const Ground& ground, const std::vector<Body>& bodies, Point from, int move,
                        bool special, int steps, Point* out) {
  const Dir& d = kDirs[move];
  const int32_t base = special ? 1600 : 3200;
  const int32_t divisor = d.dx != 0 && d.dy != 0 ? 141 : 100;
  const int32_t vx = d.dx * base * 100 / divisor, vy = d.dy * base * 100 / divisor;
  Point p = from;
  for (int i = 0; i < steps; i++) {
    const int32_t nx = p.x + vx, ny = p.y + vy;
    const int32_t cx = kTankClearance < nx && nx < kWorldWidth * 1024 - kTankClearance ? nx : p.x;
    const int32_t cy = kTankClearance < ny && ny < kWorldHeight * 1024 - kTankClearance ? ny : p.y;
    bool blocked = (cx != p.x || cy != p.y) && !ground.TankFits(cx, cy);
    for (const Body& b : bodies) blocked = blocked || BodyBlocks(b, cx, cy);
    if (!blocked) p = {cx, cy};
    out[i] = p;
  }
}

}  // namespace bot
