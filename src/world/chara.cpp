#include "world/chara.h"

void ZeroNode(CharaNode* node) { *node = CharaNode{}; }

void cChara::Append(CharaNode* node) {
  if (!head) head = node;
  if (tail) tail->next = node;
  node->prev = tail;
  node->next = nullptr;
  tail = node;
}

CharaNode* cChara::Remove(CharaNode* node) {
  CharaNode* following = node->next;
  if (node->prev)
    node->prev->next = following;
  else
    head = following;
  if (following)
    following->prev = node->prev;
  else
    tail = node->prev;
  delete node;
  return following;
}

void cChara::Clear() {
  ZeroNode(&rec);
  CharaNode* p = head;
  while (p) {
    CharaNode* following = p->next;
    delete p;
    p = following;
  }
  head = tail = nullptr;
}

void cChara::Animate(CharaNode* node, int32_t period) {
  node->animTick += 1;
  if (node->animTick > period) {
    node->frame += 1;
    node->animTick = 0;
  }
}
