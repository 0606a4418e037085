/*
 * Summarises the solid blocks per square of the map: for each square, the tallest block
 * overlapping it and the tallest covering every point of it, both starting at kNone. A height
 * outside int8_t's range leaves squares_ empty instead.
 */
#include "world/terrain_point_map.h"

#include <algorithm>

namespace {
constexpr int64_t kSquare = int64_t{1} << TerrainPointMap::kSquareShift;
}  // namespace

void TerrainPointMap::Build(const std::vector<BlockEdges>& blocks) {
  squares_.clear();
  // All heights are checked before any square is filled, so a bad height never leaves a half-built
  // map.
  for (const BlockEdges& b : blocks)
    if (b.height <= kNone || b.height > kTallest) return;
  squares_.assign(kCols * kRows, Square{});
  auto squareOf = [](int64_t v, uint32_t count) {
    return std::clamp<int64_t>(v >> kSquareShift, 0, count - 1);
  };
  for (const BlockEdges& b : blocks) {
    // Clamping puts block edges beyond the map into its border squares.
    const int64_t c0 = squareOf(b.left, kCols), c1 = squareOf(b.right, kCols);
    const int64_t r0 = squareOf(b.top, kRows), r1 = squareOf(b.bottom, kRows);
    for (int64_t r = r0; r <= r1; r++) {
      // The square's first and last points, each axis.
      const int64_t y0 = r * kSquare, y1 = y0 + kSquare - 1;
      for (int64_t c = c0; c <= c1; c++) {
        const int64_t x0 = c * kSquare, x1 = x0 + kSquare - 1;
        Square& s = squares_[r * kCols + c];
        const auto height = static_cast<int8_t>(b.height);
        if (b.left < x1 && x0 < b.right && b.top < y1 && y0 < b.bottom)
          s.touched = std::max(s.touched, height);
        if (b.left < x0 && x1 < b.right && b.top < y0 && y1 < b.bottom)
          s.whole = std::max(s.whole, height);
      }
    }
  }
}
