#include "world/chara.h"

void ZeroNode(CharaNode* node) { *node = CharaNode{}; }

void cChara::Clear() {
  ZeroNode(&rec);
  DeleteAll();
}

void cChara::Animate(CharaNode* node, int32_t period) {
  node->animTick += 1;
  if (node->animTick > period) {
    node->frame += 1;
    node->animTick = 0;
  }
}
