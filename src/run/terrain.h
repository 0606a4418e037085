// Terrain: axis-aligned collision blocks built from the stage's tile grid.
#pragma once
#include <cstdint>

struct ChikeiBlock {
  ChikeiBlock* prev;
  ChikeiBlock* next;
  int32_t x, y;  // centre, Fixed10 world
  int32_t left, top, right, bottom;  // full sizes; an edge lies at half of one
  int32_t height;  // 10 tall, 5 low
  int32_t tag;
  int32_t solid;
};

class cChikei {
 public:
  ChikeiBlock* head = nullptr;
  ChikeiBlock* tail = nullptr;

  cChikei() = default;
  cChikei(const cChikei&) = delete;
  cChikei& operator=(const cChikei&) = delete;
  ~cChikei() { Clear(); }

  void Append(ChikeiBlock* block);
  void Clear();
  static void ZeroBlock(ChikeiBlock* block);
};

extern cChikei terrain;

// Point (px, py) strictly inside block b grown by margins (mx, my); Fixed10.
inline bool InBlock(const ChikeiBlock& b, int32_t px, int32_t py, int32_t mx, int32_t my) {
  return b.x - b.left / 2 - mx < px && px < b.x + b.right / 2 + mx && b.y - b.top / 2 - my < py &&
         py < b.y + b.bottom / 2 + my;
}
