// Ways over the ground: a 20-pixel grid of the places the tank can stand and
// the number of steps from each to the nearest goal.
#pragma once
#include <cstdint>
#include <vector>

#include "bot/ground.h"
#include "world/fixed10.h"

namespace bot {

constexpr int kCellPx = 20;
constexpr int kCols = kWorldWidth / kCellPx, kRows = kWorldHeight / kCellPx;
constexpr int kFar = 1 << 20;  // steps to a cell no goal can be reached from

struct Cell {
  int col, row;
};

class Paths {
 public:
  // The cells where the tank fits with some room to spare.
  void Build(const Ground& ground);
  bool Open(int col, int row) const;
  static Cell CellOf(int32_t x, int32_t y);  // Fixed10
  static int32_t Centre(int i) { return ToFixed(i * kCellPx + kCellPx / 2); }

  // Steps to the goals: goals are added, then spread once.
  void ClearGoals();
  void AddGoal(int col, int row);
  // Spreads until every cell is numbered that a tank at (x, y) (Fixed10) could
  // reach on its way downhill before the next spread: the rest stays far.
  void Spread(int32_t x, int32_t y);
  int StepsAt(int col, int row) const;
  // The fewest steps from the cell of (x, y) or one next to it (Fixed10).
  int StepsNear(int32_t x, int32_t y) const;

  // Where to head for from (x, y): the farthest of the next few cells
  // downhill that the tank can drive to in a straight line. False when no
  // goal can be reached from there.
  bool Waypoint(const Ground& ground, int32_t x, int32_t y, int32_t& wx, int32_t& wy) const;

 private:
  // The grid is kept with a closed border cell all round, so a step from any
  // cell needs no bounds test.
  static constexpr int kStride = kCols + 2;
  static int Index(int col, int row) { return (row + 1) * kStride + col + 1; }
  std::vector<uint8_t> open_;
  std::vector<int> steps_;
  std::vector<int> queue_;
};

}  // namespace bot
