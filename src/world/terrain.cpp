#include "world/terrain.h"

#include <algorithm>

#include "world/fixed10.h"
#include "world/game_state.h"

namespace {

// 64-pixel cells over the world; points beyond it fall into the border
// cells, so the grid needs no bounds of its own.
constexpr int kCellShift = 16;
constexpr int64_t kCellPx = ToPixels(int64_t{1} << kCellShift);
constexpr int64_t kCols = (kWorldWidth + kCellPx - 1) / kCellPx;
constexpr int64_t kRows = (kWorldHeight + kCellPx - 1) / kCellPx;

int64_t Cell(int64_t v, int64_t count) {
  return std::clamp<int64_t>(v >> kCellShift, 0, count - 1);
}

template <class Visit>
void EachCellOf(const ChikeiBlock& b, Visit visit) {
  // A block goes into every cell its rectangle touches.
  const int64_t c0 = Cell(int64_t{b.x} - b.left / 2, kCols),
                c1 = Cell(int64_t{b.x} + b.right / 2, kCols);
  const int64_t r0 = Cell(int64_t{b.y} - b.top / 2, kRows),
                r1 = Cell(int64_t{b.y} + b.bottom / 2, kRows);
  for (int64_t r = r0; r <= r1; r++)
    for (int64_t c = c0; c <= c1; c++) visit(r * kCols + c);
}

}  // namespace

void cChikei::Append(ChikeiBlock* block) {
  Link(block);
  indexed_ = false;
}

void cChikei::Clear() {
  DeleteAll();
  indexed_ = false;
}

void cChikei::ZeroBlock(ChikeiBlock* block) { *block = ChikeiBlock{}; }

void cChikei::Index() const {
  // Counted first, then laid out cell after cell.
  cellStart_.assign(kCols * kRows + 1, 0);
  for (const ChikeiBlock* b = head; b; b = b->next)
    if (b->solid) EachCellOf(*b, [&](int64_t cell) { cellStart_[cell + 1]++; });
  for (size_t i = 1; i < cellStart_.size(); i++) cellStart_[i] += cellStart_[i - 1];
  edges_.resize(cellStart_.back());
  std::vector<uint32_t> filled(cellStart_.begin(), cellStart_.end() - 1);
  std::vector<BlockEdges> solid;
  for (const ChikeiBlock* b = head; b; b = b->next) {
    if (!b->solid) continue;
    const BlockEdges e = EdgesOf(*b);
    EachCellOf(*b, [&](int64_t cell) { edges_[filled[cell]++] = e; });
    solid.push_back(e);
  }
  map_.Build(solid);
  indexed_ = true;
}

bool cChikei::ScanCells(int32_t px, int32_t py, int32_t mx, int32_t my, int32_t minHeight) const {
  if (!indexed_) Index();
  // A block that holds the point overlaps the point's margin rectangle, so
  // it stands in one of the cells that rectangle touches; a negative margin
  // shrinks the block, whose holder then stands in the point's own cell.
  const int64_t gx = std::max(mx, 0), gy = std::max(my, 0);
  const int64_t c0 = Cell(px - gx, kCols), c1 = Cell(px + gx, kCols);
  const int64_t r0 = Cell(py - gy, kRows), r1 = Cell(py + gy, kRows);
  // The cells c0 to c1 of a row lie side by side, so their blocks are one
  // run; a block in two of them is only tested twice.
  for (int64_t r = r0; r <= r1; r++) {
    const BlockEdges* e = edges_.data() + cellStart_[r * kCols + c0];
    const BlockEdges* end = edges_.data() + cellStart_[r * kCols + c1 + 1];
    for (; e != end; e++)
      if (e->height >= minHeight && e->left - mx < px && px < e->right + mx && e->top - my < py &&
          py < e->bottom + my)
        return true;
  }
  return false;
}
