// The enemies' bodies as the crowding test reads them, packed in list order
// for the length of one enemy pass. The test walks every enemy for each one
// that moves; from ~128-byte records scattered through the pool that walk was
// a fifth of a verified run, from this table a pair is a few instructions.
//
// Why the table always equals the list while it is open: it is filled from
// the list as the pass starts; inside the pass a record's x, y, hitW and hitH
// are written only by that record's own update (an enemy kind's update is
// handed its own record and reaches no other enemy), and records leave the
// list only as the pass removes the one just updated. So after each update
// the table refreshes or drops that one entry, and every other entry still
// holds its record. A record appended during the pass would show as the
// list's tail no longer being the table's last, or as the pass reaching a
// record the table does not hold where it expects it; either closes the
// table and the test walks the list again.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "world/chara.h"
#include "world/fixed10.h"

class CrowdTable {
 public:
  // One enemy's body: whole-pixel centre and its larger side.
  struct Body {
    int32_t x, y, size;
  };

  static Body BodyOf(const CharaNode* e) {
    return {ToPixels(e->x), ToPixels(e->y), e->hitW > e->hitH ? e->hitW : e->hitH};
  }

  // The pass: Open as it starts, Reached before each record's update,
  // Updated after it, Close as it ends.
  void Open(const cChara* list);
  void Reached(const CharaNode* e) {
    if (open_ && (current_ >= nodes_.size() || nodes_[current_] != e)) open_ = false;
  }
  // Inline: every enemy passes here every frame.
  void Updated(const CharaNode* e) {
    if (!open_) return;
    // The pass removes a record that died in its update, so the table does.
    if (e->state == kStateDead) {
      Drop();
      return;
    }
    bodies_[current_] = BodyOf(e);
    current_++;
  }
  void Close() { open_ = false; }

  // The table stands for `list` and `e` is the record being updated.
  bool Holds(const cChara* list, const CharaNode* e) const {
    return open_ && list == list_ && nodes_[current_] == e && nodes_.back() == list->tail;
  }
  // Valid while Holds: every body in list order, and e's own index.
  const Body* bodies() const { return bodies_.data(); }
  size_t size() const { return bodies_.size(); }
  size_t current() const { return current_; }
  // Whether every entry but e's equals its record in the list, in order: a
  // build with MORVANE_CHECK_CROWD checks it on every test.
  bool Mirrors(const CharaNode* e) const;

 private:
  bool open_ = false;
  const cChara* list_ = nullptr;
  size_t current_ = 0;
  std::vector<const CharaNode*> nodes_;
  std::vector<Body> bodies_;

  void Drop();  // the entry of the record being updated
};

// The enemy pass's table, read by EnemyCrowded.
extern CrowdTable enemyCrowd;
