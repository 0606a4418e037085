// Terrain tests settled without looking at blocks, from per 16-pixel square
// of the world: the tallest solid block that holds the whole square, and the
// tallest that meets it. A bare point (the shots' and bullets' tests) is
// mostly settled by its own square; a point with margins (an enemy's or the
// tank's body) is cleared when no square its margin box meets has a block
// tall enough, counted through a table of sums. Only near a block's edge
// do the blocks themselves decide.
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

class TerrainMap {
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

  // kNo when no block at least `minHeight` tall, grown by the margins
  // (mx, my), holds (px, py); otherwise kLook.
  Answer Near(int32_t px, int32_t py, int32_t mx, int32_t my, int32_t minHeight) const {
    // Most moving bodies are in open ground: when every square the margin
    // box can reach is clear of every block, that settles it in a lookup.
    // It says kNo only where the sums would, so it changes no answer.
    const uint32_t col = static_cast<uint32_t>(px) >> kSquareShift;
    const uint32_t row = static_cast<uint32_t>(py) >> kSquareShift;
    if (col < kCols && row < kRows && mx >= 0 && my >= 0 && minHeight <= lowest_ &&
        !clearFor_.empty()) {
      const uint32_t reach = (static_cast<uint32_t>(mx > my ? mx : my) >> kSquareShift) + 1;
      if (reach < clearFor_[row * kCols + col]) return Answer::kNo;
    }
    return NearBySums(px, py, mx, my, minHeight);
  }
  // The same from the sums alone.
  Answer NearBySums(int32_t px, int32_t py, int32_t mx, int32_t my, int32_t minHeight) const;

  static constexpr int kSquareShift = 14;  // 16 pixels in Fixed10
  static constexpr uint32_t kSquarePx = (1u << kSquareShift) / kFixed10;
  static constexpr uint32_t kCols = (kWorldWidth + kSquarePx - 1) / kSquarePx;
  static constexpr uint32_t kRows = (kWorldHeight + kSquarePx - 1) / kSquarePx;

 private:
  // Heights as small numbers; a height beyond them leaves the map unbuilt.
  static constexpr int32_t kNone = INT8_MIN, kTallest = INT8_MAX;
  struct Square {
    int8_t whole = kNone;    // the tallest block holding every point
    int8_t touched = kNone;  // the tallest block meeting it
  };
  std::vector<Square> squares_;
  // The blocks' heights, lowest first, and for each the squares a block at
  // least that tall meets, summed over every square above and left of each
  // corner: (kRows + 1) x (kCols + 1) corners a height, one height after
  // another.
  std::vector<int32_t> heights_;
  std::vector<uint16_t> meetSums_;
  // Per square, how many rings of squares around it, itself the first, lie
  // inside the map and meet no block: a box whose squares are all within
  // k - 1 rings of its centre's meets none. 0 for a square a block meets.
  std::vector<uint8_t> clearFor_;
  int32_t lowest_ = INT32_MAX;  // the lowest block's height; any for no blocks

  void BuildClearRings();
};
