#include "world/terrain_map.h"

#include <algorithm>

namespace {

constexpr int64_t kSquare = int64_t{1} << TerrainMap::kSquareShift;
constexpr int64_t kCorners = (TerrainMap::kRows + 1) * (TerrainMap::kCols + 1);
// Beyond this a block's edge or a margin could wrap a test's 32-bit sums,
// and the map reasons without wrapping: such blocks leave it unbuilt, such
// margins unanswered.
constexpr int64_t kFarEdge = int64_t{1} << 29, kFarMargin = int64_t{1} << 24;

int64_t SquareOf(int64_t v, uint32_t count) {
  return std::clamp<int64_t>(v >> TerrainMap::kSquareShift, 0, count - 1);
}

int64_t Corner(int64_t row, int64_t col) { return row * (TerrainMap::kCols + 1) + col; }

bool Far(int64_t v) { return v < -kFarEdge || v > kFarEdge; }

}  // namespace

void TerrainMap::Build(const std::vector<BlockEdges>& blocks) {
  squares_.clear();
  heights_.clear();
  meetSums_.clear();
  clearFor_.clear();
  lowest_ = INT32_MAX;
  for (const BlockEdges& b : blocks)
    if (b.height <= kNone || b.height > kTallest || Far(b.left) || Far(b.right) || Far(b.top) ||
        Far(b.bottom))
      return;
  squares_.assign(kCols * kRows, Square{});
  for (const BlockEdges& b : blocks) {
    heights_.push_back(b.height);
    // A block meets the squares its closed rectangle spans, sides either way
    // round: grown by a margin, even one whose sides cross holds points.
    const int64_t lo = std::min(b.left, b.right), hi = std::max(b.left, b.right);
    const int64_t top = std::min(b.top, b.bottom), bottom = std::max(b.top, b.bottom);
    const auto height = static_cast<int8_t>(b.height);
    for (int64_t r = SquareOf(top, kRows); r <= SquareOf(bottom, kRows); r++) {
      // The square's first and last points, each axis.
      const int64_t y0 = r * kSquare, y1 = y0 + kSquare - 1;
      for (int64_t c = SquareOf(lo, kCols); c <= SquareOf(hi, kCols); c++) {
        const int64_t x0 = c * kSquare, x1 = x0 + kSquare - 1;
        Square& s = squares_[r * kCols + c];
        if (lo <= x1 && x0 <= hi && top <= y1 && y0 <= bottom)
          s.touched = std::max(s.touched, height);
        if (b.left < x0 && x1 < b.right && b.top < y0 && y1 < b.bottom)
          s.whole = std::max(s.whole, height);
      }
    }
  }
  std::sort(heights_.begin(), heights_.end());
  heights_.erase(std::unique(heights_.begin(), heights_.end()), heights_.end());
  meetSums_.assign(heights_.size() * kCorners, 0);
  for (size_t k = 0; k < heights_.size(); k++) {
    uint16_t* sums = meetSums_.data() + k * kCorners;
    for (int64_t r = 0; r < kRows; r++)
      for (int64_t c = 0; c < kCols; c++)
        sums[Corner(r + 1, c + 1)] = static_cast<uint16_t>(
            sums[Corner(r, c + 1)] + sums[Corner(r + 1, c)] - sums[Corner(r, c)] +
            (squares_[r * kCols + c].touched >= heights_[k] ? 1 : 0));
  }
  if (!heights_.empty()) lowest_ = heights_.front();
  BuildClearRings();
}

void TerrainMap::BuildClearRings() {
  // Each square's chessboard distance to the nearest square a block meets or
  // beyond the map, in two sweeps over the map framed by a ring of squares
  // beyond it: every stage builds it, so the sweeps test no bounds.
  constexpr int64_t kWide = kCols + 2;
  std::vector<uint8_t> d(kWide * (kRows + 2), 0);
  for (int64_t r = 0; r < kRows; r++)
    for (int64_t c = 0; c < kCols; c++)
      d[(r + 1) * kWide + c + 1] = squares_[r * kCols + c].touched > kNone ? 0 : UINT8_MAX;
  for (int64_t r = 1; r <= kRows; r++)
    for (int64_t c = 1; c <= kCols; c++) {
      uint8_t& v = d[r * kWide + c];
      const uint8_t* up = &d[(r - 1) * kWide + c];
      const int nearest = std::min({up[-1], up[0], up[1], d[r * kWide + c - 1]});
      v = static_cast<uint8_t>(std::min<int>(v, nearest + 1));
    }
  for (int64_t r = kRows; r >= 1; r--)
    for (int64_t c = kCols; c >= 1; c--) {
      uint8_t& v = d[r * kWide + c];
      const uint8_t* down = &d[(r + 1) * kWide + c];
      const int nearest = std::min({down[-1], down[0], down[1], d[r * kWide + c + 1]});
      v = static_cast<uint8_t>(std::min<int>(v, nearest + 1));
    }
  clearFor_.resize(kCols * kRows);
  for (int64_t r = 0; r < kRows; r++)
    for (int64_t c = 0; c < kCols; c++) clearFor_[r * kCols + c] = d[(r + 1) * kWide + c + 1];
}

TerrainMap::Answer TerrainMap::NearBySums(int32_t px, int32_t py, int32_t mx, int32_t my,
                                          int32_t minHeight) const {
  if (squares_.empty() || mx < -kFarMargin || mx > kFarMargin || my < -kFarMargin ||
      my > kFarMargin)
    return Answer::kLook;
  // The lowest height at least minHeight: a stage has one or two.
  size_t tall = 0;
  while (tall < heights_.size() && heights_[tall] < minHeight) tall++;
  if (tall == heights_.size()) return Answer::kNo;
  // A block holding the point meets the margin box around it (only the point
  // itself for a negative margin), so it meets one of the squares the box
  // meets; a box reaching beyond the squares is left to the blocks.
  const int64_t gx = std::max(mx, 0), gy = std::max(my, 0);
  const int64_t left = px - gx, right = px + gx, top = py - gy, bottom = py + gy;
  if (left < 0 || top < 0 || right >= kCols * kSquare || bottom >= kRows * kSquare)
    return Answer::kLook;
  const int64_t c0 = left >> kSquareShift, c1 = right >> kSquareShift;
  const int64_t r0 = top >> kSquareShift, r1 = bottom >> kSquareShift;
  const uint16_t* sums = meetSums_.data() + tall * kCorners;
  const int met = sums[Corner(r1 + 1, c1 + 1)] - sums[Corner(r0, c1 + 1)] -
                  sums[Corner(r1 + 1, c0)] + sums[Corner(r0, c0)];
  return met == 0 ? Answer::kNo : Answer::kLook;
}
