// The point tests of shots and bullets (no margin) settled without looking
// at blocks: per 16-pixel square of the world, the tallest solid block that
// holds the whole square and the tallest that holds any point of it. Only
// in a square a block's edge crosses do the blocks themselves decide.
#pragma once
#include <cstdint>
#include <vector>

#include "world/fixed10.h"
#include "world/game_state.h"

// A solid block's open rectangle, Fixed10: it holds (px, py) when
// left < px < right and top < py < bottom.
struct BlockEdges {
  int32_t left, top, right, bottom, height;
};

class TerrainPointMap {
 public:
  enum class Answer { kNo, kYes, kLook };

  void Build(const std::vector<BlockEdges>& blocks);
  // Whether a block at least `minHeight` tall holds (px, py), or kLook when
  // only the blocks can say (and beyond the world, or before Build).
  Answer At(int32_t px, int32_t py, int32_t minHeight) const {
    const uint32_t col = static_cast<uint32_t>(px) >> kSquareShift;
    const uint32_t row = static_cast<uint32_t>(py) >> kSquareShift;
    if (col >= kCols || row >= kRows || minHeight <= kNone || minHeight > kTallest ||
        squares_.empty())
      return Answer::kLook;
    const Square& s = squares_[row * kCols + col];
    if (s.whole >= minHeight) return Answer::kYes;
    if (s.touched < minHeight) return Answer::kNo;
    return Answer::kLook;
  }

  static constexpr int kSquareShift = 14;  // 16 pixels in Fixed10
  static constexpr uint32_t kSquarePx = (1u << kSquareShift) / kFixed10;
  static constexpr uint32_t kCols = (kWorldWidth + kSquarePx - 1) / kSquarePx;
  static constexpr uint32_t kRows = (kWorldHeight + kSquarePx - 1) / kSquarePx;

 private:
  // Heights as small numbers; a height beyond them leaves the map unbuilt.
  static constexpr int32_t kNone = INT8_MIN, kTallest = INT8_MAX;
  struct Square {
    int8_t whole = kNone;    // the tallest block holding every point
    int8_t touched = kNone;  // the tallest block holding some point
  };
  std::vector<Square> squares_;
};
