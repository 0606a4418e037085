// The ground as the autopilot reads it off the stage: where the tank's centre
// may stand and where shots are stopped, kept on a 4-pixel map so that a look
// costs one read except next to a wall.
#pragma once
#include <cstdint>
#include <vector>

#include "world/fixed10.h"
#include "world/game_state.h"

namespace bot {

constexpr int kFinePx = 4;
constexpr int kFineCols = kWorldWidth / kFinePx, kFineRows = kWorldHeight / kFinePx;

// True when `ok` holds at points every `stepPx` pixels or closer along the
// segment from (x0, y0) to (x1, y1), Fixed10, the start excluded.
template <class Ok>
bool AllAlong(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t stepPx, Ok ok) {
  const int32_t dx = x1 - x0, dy = y1 - y0;
  const int32_t ax = dx < 0 ? -dx : dx, ay = dy < 0 ? -dy : dy;
  const int32_t steps = (ax > ay ? ax : ay) / ToFixed(stepPx) + 1;
  for (int32_t i = 1; i <= steps; i++) {
    const int32_t x = x0 + static_cast<int32_t>(static_cast<int64_t>(dx) * i / steps);
    const int32_t y = y0 + static_cast<int32_t>(static_cast<int64_t>(dy) * i / steps);
    if (!ok(x, y)) return false;
  }
  return true;
}

class Ground {
 public:
  // Reads the terrain of the stage now in play.
  void Build();
  // Fixed10 points, exactly as the game decides them.
  bool TankFits(int32_t x, int32_t y) const;  // terrain only; the world's edge is the mover's
  bool StopsShot(int32_t x, int32_t y) const;
  // No shot-stopping block on the straight line between two Fixed10 points.
  bool ClearLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1) const;

 private:
  enum Cell : uint8_t { kOpen, kPartly, kShut };
  static Cell At(const std::vector<uint8_t>& map, int32_t x, int32_t y);
  std::vector<uint8_t> tank_, shot_;
};

}  // namespace bot
