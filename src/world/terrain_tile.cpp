/*
 * Turns one tile code of a stage grid into picture indexes and collision blocks. TileFloor reads
 * the code's last two digits, and TileTop reads the two digits above them. BuildTerrainTile
 * chooses its blocks by the code divided by 100, places them around the tile's centre, and appends
 * each one to terrain through AddBlock. For example, code 10312 gives floor 12, top 3 and the
 * single block of case 103.
 */
#include "world/terrain_tile.h"

#include "world/fixed10.h"
#include "world/game_state.h"
#include "world/terrain.h"

namespace {

struct BlockShape {
  int32_t dx, dy;                    // centre offset from the tile centre, px
  int32_t left, top, right, bottom;  // full sizes, px
};

// Each block is allocated, zeroed, then filled in Fixed10 from pixel values, so callers work only
// in pixels.
void AddBlock(int32_t cx, int32_t cy, const BlockShape& s, int32_t height) {
  ChikeiBlock* b = new ChikeiBlock;
  cChikei::ZeroBlock(b);
  b->x = ToFixed(cx + s.dx);
  b->y = ToFixed(cy + s.dy);
  b->left = ToFixed(s.left);
  b->top = ToFixed(s.top);
  b->right = ToFixed(s.right);
  b->bottom = ToFixed(s.bottom);
  b->height = height;
  b->tag = 1;
  b->solid = 1;
  terrain.Append(b);
}

}  // namespace

int32_t TileFloor(int32_t tileCode) {
  // A zero or negative remainder (as with negative codes) gives 0, meaning no floor picture.
  int32_t f = tileCode % 100;
  return f > 0 ? f : 0;
}

int32_t TileTop(int32_t tileCode) {
  int32_t k = tileCode / 100;
  // From 200 upward the hundreds carry no top: 20105 gives 0, while 12905 gives 29.
  return k < 200 && k % 100 > 0 ? k % 100 : 0;
}

void BuildTerrainTile(int32_t tileCode, int32_t col, int32_t row) {
  // cx and cy are the tile's centre in pixels, for example col 2 gives 2*kTilePx + kTilePx/2.
  const int32_t cx = col * kTilePx + kTilePx / 2;
  const int32_t cy = row * kTilePx + kTilePx / 2;
  auto one = [&](int32_t l, int32_t t, int32_t r, int32_t b, int32_t height = kTallBlock) {
    AddBlock(cx, cy, {0, 0, l, t, r, b}, height);
  };
  // A side of 140 reaches 10 px into the neighbour and meets its 50 px half,
  // so joined tiles make one unbroken wall.
  switch (tileCode / 100) {
    case 101:
    case 102:
    case 109:
    case 110:
    case 111:
    case 112:
    case 129: one(100, 100, 100, 100); break;
    case 103:
    case 107:
    case 132: one(100, 100, 140, 100); break;
    case 104:
    case 108:
    case 133: one(140, 100, 100, 100); break;
    case 105:
    case 130: one(100, 100, 100, 140); break;
    case 106:
    case 131: one(100, 140, 100, 100); break;
    case 113: one(110, 110, 110, 110); break;
    case 114:
    case 115: one(140, 78, 140, 78); break;
    case 116:
    case 117: one(78, 140, 78, 140); break;
    case 120: one(101, 96, 101, 96); break;
    case 121: one(96, 101, 96, 101); break;
    case 122: one(101, 96, 101, 140); break;
    case 123: one(101, 140, 101, 96); break;
    case 124: one(96, 101, 140, 101); break;
    case 125: one(140, 101, 96, 101); break;
    case 134:
      // Two blocks, one 30 px above the centre and one 30 px below it.
      AddBlock(cx, cy, {0, -30, 84, 45, 84, 45}, kTallBlock);
      AddBlock(cx, cy, {0, 30, 84, 45, 84, 45}, kTallBlock);
      break;
    case 135:
      // The same pair of blocks, placed 30 px left and 30 px right of the centre.
      AddBlock(cx, cy, {-30, 0, 45, 84, 45, 84}, kTallBlock);
      AddBlock(cx, cy, {30, 0, 45, 84, 45, 84}, kTallBlock);
      break;
    case 136:
    case 137:
      // Four blocks, each offset 30 px on both axes, one toward each corner.
      AddBlock(cx, cy, {-30, -30, 45, 45, 45, 45}, kTallBlock);
      AddBlock(cx, cy, {-30, 30, 45, 45, 45, 45}, kTallBlock);
      AddBlock(cx, cy, {30, -30, 45, 45, 45, 45}, kTallBlock);
      AddBlock(cx, cy, {30, 30, 45, 45, 45, 45}, kTallBlock);
      break;
    // Only the 2xx cases use kLowBlock instead of kTallBlock.
    case 201: one(110, 110, 110, 110, kLowBlock); break;
    case 202: one(100, 100, 100, 100, kLowBlock); break;
    // Any other hundreds value, including every code below 10100, adds no block.
    default: break;
  }
}
