#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "world/chara.h"
#include "world/node_pool.h"

namespace {

constexpr size_t kSize = 24, kAlign = 8;
using Pool = NodePool<kSize, kAlign>;

uintptr_t Address(const void* p) { return reinterpret_cast<uintptr_t>(p); }

// Over three slabs: every slot held at once is its own, aligned, and as
// wide as asked (each filled whole, none spoils another); a fresh slab's
// slots come out one after another in memory.
TEST(NodePoolTest, SlotsHeldTogetherAreDistinctWholeAndInOrder) {
  Pool pool;
  std::vector<void*> held;
  for (size_t i = 0; i < 3 * Pool::kSlabSlots; i++) held.push_back(pool.Take());
  EXPECT_EQ(std::set<void*>(held.begin(), held.end()).size(), held.size());
  for (size_t i = 0; i < held.size(); i++) {
    EXPECT_EQ(Address(held[i]) % kAlign, 0u) << i;
    std::memset(held[i], static_cast<int>(i % 251), kSize);
    if (i % Pool::kSlabSlots != 0) {
      EXPECT_EQ(Address(held[i]) - Address(held[i - 1]), kSize) << i;
    }
  }
  for (size_t i = 0; i < held.size(); i++) {
    const auto* bytes = static_cast<const unsigned char*>(held[i]);
    for (size_t b = 0; b < kSize; b++) ASSERT_EQ(bytes[b], i % 251) << i << " byte " << b;
  }
}

// A slot given back is the next taken, the last given first; nothing is
// given back twice over by a null.
TEST(NodePoolTest, GivenBackSlotsAreTakenAgainLastFirst) {
  Pool pool;
  void* a = pool.Take();
  void* b = pool.Take();
  void* c = pool.Take();
  pool.Give(a);
  pool.Give(nullptr);
  pool.Give(c);
  EXPECT_EQ(pool.Take(), c);
  EXPECT_EQ(pool.Take(), a);
  void* fresh = pool.Take();
  EXPECT_NE(fresh, a);
  EXPECT_NE(fresh, b);
  EXPECT_NE(fresh, c);
}

// Actor records come from the pool: a freed record's slot is the next
// record's, and a list frees every node it holds into it.
TEST(NodePoolTest, ActorRecordsComeFromThePool) {
  auto* first = new CharaNode{};
  delete first;
  auto* second = new CharaNode{};
  EXPECT_EQ(second, first);
  delete second;

  std::set<CharaNode*> made;
  {
    cChara list;
    for (int i = 0; i < 5; i++) {
      auto* node = new CharaNode{};
      made.insert(node);
      list.Append(node);
    }
  }
  std::vector<CharaNode*> again;
  for (int i = 0; i < 5; i++) again.push_back(new CharaNode{});
  EXPECT_EQ(std::set<CharaNode*>(again.begin(), again.end()), made);
  for (CharaNode* node : again) delete node;
}

}  // namespace
