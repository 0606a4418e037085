/*
 * Builds two 4-pixel maps from the stage's solid blocks. The tank map grows every solid block by
 * the tank's clearance, and the shot map holds only tall blocks. A lookup answers open or shut
 * from one cell read. It walks the block list only for cells marked partly, or for points off the
 * map. Build must run for each stage before any lookup, because the maps hold that stage's
 * terrain.
 */
#include "bot/ground.h"

#include "player/player.h"
#include "world/terrain.h"

namespace bot {
namespace {

constexpr int32_t kCellUnits = ToFixed(kFinePx);

bool Tall(const ChikeiBlock& b) { return b.solid && b.height >= kTallBlock; }

// Marks the cells a grown block covers: shut where the whole cell lies
// inside, partly where only some of it does.
void Mark(std::vector<uint8_t>& map, const ChikeiBlock& b, int32_t margin, uint8_t partly,
          uint8_t shut) {
  // The block holds the open box (x0, x1) x (y0, y1).
  const int32_t x0 = b.x - b.left / 2 - margin, x1 = b.x + b.right / 2 + margin;
  const int32_t y0 = b.y - b.top / 2 - margin, y1 = b.y + b.bottom / 2 + margin;
  // A box reaching past the map's top or left edge starts at cell 0.
  auto first = [](int32_t lo) { return lo < 0 ? 0 : lo / kCellUnits; };
  for (int r = first(y0); r < kFineRows && r * kCellUnits < y1; r++) {
    for (int c = first(x0); c < kFineCols && c * kCellUnits < x1; c++) {
      uint8_t& cell = map[r * kFineCols + c];
      const int32_t cx = c * kCellUnits, cy = r * kCellUnits;
      // The box is open, so a cell is whole only when its first and last units lie strictly
      // inside. In pixels, a box from 10 to 30 makes cells 12..27 whole and cells 8..11 and 28..31
      // partly; the loop stops at 32.
      const bool whole = x0 < cx && cx + kCellUnits - 1 < x1 && y0 < cy && cy + kCellUnits - 1 < y1;
      // A cell already shut by one block stays shut when a later block only touches it.
      if (whole)
        cell = shut;
      else if (cell != shut)
        cell = partly;
    }
  }
}

}  // namespace

void Ground::Build() {
  // Both maps are refilled from open, so nothing carries over from an earlier stage.
  tank_.assign(kFineCols * kFineRows, kOpen);
  shot_.assign(kFineCols * kFineRows, kOpen);
  for (const ChikeiBlock* b = terrain.head; b; b = b->next) {
    if (!b->solid) continue;
    Mark(tank_, *b, kTankClearance, kPartly, kShut);
    if (Tall(*b)) Mark(shot_, *b, 0, kPartly, kShut);
  }
}

Ground::Cell Ground::At(const std::vector<uint8_t>& map, int32_t x, int32_t y) {
  // Points off the map come back as partly, so the exact block test decides them.
  if (x < 0 || y < 0) return kPartly;
  const int32_t c = x / kCellUnits, r = y / kCellUnits;
  if (c >= kFineCols || r >= kFineRows) return kPartly;
  return static_cast<Cell>(map[r * kFineCols + c]);
}

bool Ground::TankFits(int32_t x, int32_t y) const {
  const Cell cell = At(tank_, x, y);
  // Only a partly cell needs the exact test against each block, with the same clearance the map
  // was grown by.
  if (cell != kPartly) return cell == kOpen;
  for (const ChikeiBlock* b = terrain.head; b; b = b->next)
    if (b->solid && InBlock(*b, x, y, kTankClearance, kTankClearance)) return false;
  return true;
}

bool Ground::StopsShot(int32_t x, int32_t y) const {
  const Cell cell = At(shot_, x, y);
  if (cell != kPartly) return cell == kShut;
  for (const ChikeiBlock* b = terrain.head; b; b = b->next)
    if (Tall(*b) && InBlock(*b, x, y, 0, 0)) return true;
  return false;
}

bool Ground::ClearLine(int32_t x0, int32_t y0, int32_t x1, int32_t y1) const {
  // Shots step 8 pixels a frame; looking every 6 misses no block they meet.
  return AllAlong(x0, y0, x1, y1, 6, [this](int32_t x, int32_t y) { return !StopsShot(x, y); });
}

}  // namespace bot
