/*
 * Implements the enemy pass's body table. Open copies each list record and its body in order. Drop
 * erases the current entry without advancing current_, so the next record lands at the same index.
 * Mirrors walks the list again to confirm that each entry except the one being updated still
 * matches.
 */
#include "enemies/crowd_table.h"

CrowdTable enemyCrowd;

void CrowdTable::Open(const cChara* list) {
  list_ = list;
  current_ = 0;
  nodes_.clear();
  bodies_.clear();
  for (const CharaNode* o = list->head; o; o = o->next) {
    nodes_.push_back(o);
    bodies_.push_back(BodyOf(o));
  }
  open_ = true;
}

void CrowdTable::Drop() {
  nodes_.erase(nodes_.begin() + static_cast<ptrdiff_t>(current_));
  bodies_.erase(bodies_.begin() + static_cast<ptrdiff_t>(current_));
}

bool CrowdTable::Mirrors(const CharaNode* e) const {
  size_t i = 0;
  for (const CharaNode* o = list_->head; o; o = o->next, i++) {
    if (i >= nodes_.size() || nodes_[i] != o) return false;
    const Body b = BodyOf(o);
    if (o != e && (b.x != bodies_[i].x || b.y != bodies_[i].y || b.size != bodies_[i].size))
      return false;
  }
  // A list longer or shorter than the table also fails.
  return i == nodes_.size();
}
