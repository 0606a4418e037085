#include "world/chara.h"

#include "world/node_pool.h"

namespace {
using CharaPool = NodePool<sizeof(CharaNode), alignof(CharaNode)>;
// Never destroyed: lists that outlive any other static still free into it.
CharaPool& Pool() {
  static CharaPool* pool = new CharaPool;
  return *pool;
}
}  // namespace

void* CharaNode::operator new(size_t) { return Pool().Take(); }
void CharaNode::operator delete(void* node) noexcept { Pool().Give(node); }

void ZeroNode(CharaNode* node) { *node = CharaNode{}; }

void cChara::Clear() {
  ZeroNode(&rec);
  DeleteAll();
}
