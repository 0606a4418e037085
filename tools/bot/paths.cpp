#include "bot/paths.h"

#include <algorithm>
#include <cstddef>

namespace bot {
namespace {

constexpr int kDirs[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
constexpr int kLookAhead = 5;

bool Inside(int col, int row) { return col >= 0 && row >= 0 && col < kCols && row < kRows; }

// The tank can drive straight from one point to the other (Fixed10).
bool Drivable(const Ground& ground, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  return AllAlong(x0, y0, x1, y1, 4,
                  [&ground](int32_t x, int32_t y) { return ground.TankFits(x, y); });
}

}  // namespace

void Paths::Build(const Ground& ground) {
  open_.assign(kStride * (kRows + 2), 0);
  // Room of 6 pixels round the centre keeps paths off the very edge of a wall.
  constexpr int32_t kRoom = ToFixed(6);
  constexpr int32_t kEdge = ToFixed(20);
  for (int r = 0; r < kRows; r++) {
    for (int c = 0; c < kCols; c++) {
      const int32_t x = Centre(c), y = Centre(r);
      if (x < kEdge || y < kEdge || x > ToFixed(kWorldWidth) - kEdge ||
          y > ToFixed(kWorldHeight) - kEdge)
        continue;
      bool fits = true;
      for (int32_t dy = -kRoom; dy <= kRoom && fits; dy += kRoom)
        for (int32_t dx = -kRoom; dx <= kRoom && fits; dx += kRoom)
          fits = ground.TankFits(x + dx, y + dy);
      open_[Index(c, r)] = fits;
    }
  }
  steps_.assign(kStride * (kRows + 2), kFar);
  queue_.clear();
}

bool Paths::Open(int col, int row) const { return Inside(col, row) && open_[Index(col, row)]; }

Cell Paths::CellOf(int32_t x, int32_t y) {
  int col = x / ToFixed(kCellPx), row = y / ToFixed(kCellPx);
  col = col < 0 ? 0 : col >= kCols ? kCols - 1 : col;
  row = row < 0 ? 0 : row >= kRows ? kRows - 1 : row;
  return {col, row};
}

void Paths::ClearGoals() {
  std::fill(steps_.begin(), steps_.end(), kFar);
  queue_.clear();
}

void Paths::AddGoal(int col, int row) {
  if (!Open(col, row)) return;
  int& s = steps_[Index(col, row)];
  if (s == 0) return;
  s = 0;
  queue_.push_back(Index(col, row));
}

void Paths::Spread(int32_t x, int32_t y) {
  // Breadth first over the open cells; a diagonal step may not cut a corner.
  // Cells a few steps farther than the tank's are all the tank will look at.
  constexpr int kBeyondTank = 8;
  const uint8_t* open = open_.data();
  int* steps = steps_.data();
  int limit = kFar, level = -1;
  for (size_t head = 0; head < queue_.size(); head++) {
    const int i = queue_[head];
    if (steps[i] != level) {
      // A new ring: has the last one reached the tank?
      level = steps[i];
      if (level > limit) break;
      if (limit == kFar && StepsNear(x, y) < kFar) limit = StepsNear(x, y) + kBeyondTank;
    }
    const int next = level + 1;
    for (const auto& d : kDirs) {
      const int j = i + d[0] + d[1] * kStride;
      if (!open[j] || steps[j] <= next) continue;
      if (d[0] != 0 && d[1] != 0 && (!open[i + d[0]] || !open[i + d[1] * kStride])) continue;
      steps[j] = next;
      queue_.push_back(j);
    }
  }
}

int Paths::StepsAt(int col, int row) const {
  return Inside(col, row) ? steps_[Index(col, row)] : kFar;
}

int Paths::StepsNear(int32_t x, int32_t y) const {
  const Cell at = CellOf(x, y);
  int best = StepsAt(at.col, at.row);
  for (const auto& d : kDirs) best = std::min(best, StepsAt(at.col + d[0], at.row + d[1]));
  return best;
}

bool Paths::Waypoint(const Ground& ground, int32_t x, int32_t y, int32_t& wx, int32_t& wy) const {
  Cell at = CellOf(x, y);
  // Standing beside the open cells (against a wall): start from the best neighbour.
  if (StepsAt(at.col, at.row) >= kFar) {
    Cell best = at;
    for (const auto& d : kDirs)
      if (StepsAt(at.col + d[0], at.row + d[1]) < StepsAt(best.col, best.row))
        best = {at.col + d[0], at.row + d[1]};
    if (StepsAt(best.col, best.row) >= kFar) return false;
    wx = Centre(best.col);
    wy = Centre(best.row);
    return true;
  }
  wx = Centre(at.col);
  wy = Centre(at.row);
  Cell cur = at;
  for (int k = 0; k < kLookAhead && StepsAt(cur.col, cur.row) > 0; k++) {
    Cell next = cur;
    for (const auto& d : kDirs)
      if (StepsAt(cur.col + d[0], cur.row + d[1]) < StepsAt(next.col, next.row))
        next = {cur.col + d[0], cur.row + d[1]};
    if (next.col == cur.col && next.row == cur.row) break;
    cur = next;
    if (!Drivable(ground, x, y, Centre(cur.col), Centre(cur.row))) break;
    wx = Centre(cur.col);
    wy = Centre(cur.row);
  }
  return true;
}

}  // namespace bot
