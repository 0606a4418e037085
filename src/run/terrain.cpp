/*
 * Keeps terrain blocks in a doubly linked list that owns them, and Clear deletes each one.
 */
#include "run/terrain.h"

void cChikei::Append(ChikeiBlock* block) {
  // Only an empty list takes the block as its head.
  if (!head) head = block;
  if (tail) tail->next = block;
  block->prev = tail;
  block->next = nullptr;
  tail = block;
}

void cChikei::Clear() {
  ChikeiBlock* p = head;
  while (p) {
    ChikeiBlock* following = p->next;
    delete p;
    p = following;
  }
  head = tail = nullptr;
}

void cChikei::ZeroBlock(ChikeiBlock* block) { *block = ChikeiBlock{}; }
