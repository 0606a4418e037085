// Terrain: axis-aligned collision blocks built from the stage's tile grid.
#pragma once
#include <cstdint>
#include <vector>

#include "world/linked_list.h"
#include "world/terrain_map.h"

// Block heights: tall blocks stop shots and bullets too, low ones only tanks.
constexpr int32_t kTallBlock = 10;
constexpr int32_t kLowBlock = 5;

struct ChikeiBlock {
  ChikeiBlock* prev;
  ChikeiBlock* next;
  int32_t x, y;                      // centre, Fixed10 world
  int32_t left, top, right, bottom;  // full sizes; an edge lies at half of one
  int32_t height;                    // 10 tall, 5 low
  int32_t tag;
  int32_t solid;
};

class cChikei : public LinkedList<ChikeiBlock> {
 public:
  void Append(ChikeiBlock* block);
  void Clear();
  static void ZeroBlock(ChikeiBlock* block);

  // Whether a solid block at least `minHeight` tall holds the point (px, py)
  // strictly inside it grown by the margins (mx, my); Fixed10. The answer of
  // a walk over every block, found through a grid of the world instead. A
  // block is not changed once appended. Inline: every shot, bullet and
  // moving enemy asks each frame, and the map mostly answers at once.
  bool Blocks(int32_t px, int32_t py, int32_t mx, int32_t my, int32_t minHeight) const {
    if (indexed_) {
      if (mx == 0 && my == 0) {
        const TerrainMap::Answer a = map_.At(px, py, minHeight);
        if (a != TerrainMap::Answer::kLook) return a == TerrainMap::Answer::kYes;
      } else if (map_.Near(px, py, mx, my, minHeight) == TerrainMap::Answer::kNo) {
        return false;
      }
    }
    return ScanCells(px, py, mx, my, minHeight);
  }

 private:
  void Index() const;
  // Blocks' answer from the blocks in the cells the margin rectangle touches.
  bool ScanCells(int32_t px, int32_t py, int32_t mx, int32_t my, int32_t minHeight) const;
  // The solid blocks by 64-pixel cell of the world, cell after cell: those of
  // cell i are edges_[cellStart_[i]] up to edges_[cellStart_[i + 1]].
  // Rebuilt after the list changes.
  mutable std::vector<BlockEdges> edges_;
  mutable std::vector<uint32_t> cellStart_;
  // Settles most tests without the blocks.
  mutable TerrainMap map_;
  mutable bool indexed_ = false;
};

extern cChikei terrain;

// Block b's edges and height: InBlock and the terrain's indexes test these.
inline BlockEdges EdgesOf(const ChikeiBlock& b) {
  return {b.x - b.left / 2, b.y - b.top / 2, b.x + b.right / 2, b.y + b.bottom / 2, b.height};
}

// Point (px, py) strictly inside block b grown by margins (mx, my); Fixed10.
inline bool InBlock(const ChikeiBlock& b, int32_t px, int32_t py, int32_t mx, int32_t my) {
  const BlockEdges e = EdgesOf(b);
  return e.left - mx < px && px < e.right + mx && e.top - my < py && py < e.bottom + my;
}
