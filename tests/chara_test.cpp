/*
 * Tests for the cChara doubly linked list of CharaNode and the per-node role words. Nodes are
 * built with NewNode and checked with Types, which reads the list both ways. Remove returns the
 * node after the one it takes out, or null at the tail. UpdatePass visits nodes appended during
 * the pass and drops any node its callback marks dead. Clear zeroes the embedded record even when
 * the list is empty. Animate advances the frame once every period plus one calls. Each named role
 * word is one of the stored fields under another name.
 */
#include <gtest/gtest.h>

#include <vector>

#include "world/chara.h"

namespace {

// Heap-allocated and zero-initialized, with the state set to active, so UpdatePass keeps it unless
// the callback marks it dead.
CharaNode* NewNode(int type) {
  CharaNode* n = new CharaNode{};
  n->type = type;
  n->state = kStateActive;
  return n;
}

// Collects types from head to tail, then rebuilds them from tail to head by inserting at the
// front, so a broken prev link shows up as a mismatch in either order.
std::vector<int> Types(const cChara& list) {
  std::vector<int> out;
  for (CharaNode* p = list.head; p; p = p->next) out.push_back(p->type);
  // The backward links must tell the same story.
  std::vector<int> back;
  for (CharaNode* p = list.tail; p; p = p->prev) back.insert(back.begin(), p->type);
  EXPECT_EQ(out, back);
  return out;
}

TEST(CharaList, RemoveKeepsLinksWhole) {
  struct Case {
    int removeAt;
    std::vector<int> left;
    bool returnsNull;
  };
  // Types are index plus one, so removing index 0 of {1, 2, 3} leaves {2, 3} and returns the
  // type-2 node, while removing the tail returns null.
  const Case cases[] = {{0, {2, 3}, false}, {1, {1, 3}, false}, {2, {1, 2}, true}};
  for (const Case& c : cases) {
    cChara list;
    CharaNode* nodes[3];
    for (int i = 0; i < 3; i++) list.Append(nodes[i] = NewNode(i + 1));
    CharaNode* following = list.Remove(nodes[c.removeAt]);
    EXPECT_EQ(following == nullptr, c.returnsNull);
    if (following) {
      // With types at index plus one, the follower of index removeAt has type removeAt + 2; for
      // example, removing index 1 returns type 3.
      EXPECT_EQ(following->type, c.removeAt + 2);
    }
    EXPECT_EQ(Types(list), c.left);
    EXPECT_EQ(list.head->prev, nullptr);
    EXPECT_EQ(list.tail->next, nullptr);
  }
}

TEST(CharaList, RemovingTheOnlyNodeEmptiesTheList) {
  cChara list;
  CharaNode* n = NewNode(1);
  list.Append(n);
  EXPECT_EQ(list.Remove(n), nullptr);
  EXPECT_EQ(list.head, nullptr);
  EXPECT_EQ(list.tail, nullptr);
}

TEST(CharaList, PassUpdatesNodesAppendedDuringIt) {
  cChara list;
  list.Append(NewNode(1));
  list.Append(NewNode(2));
  std::vector<int> seen;
  // Seeing 1, 2, 9 shows the pass reaches a node appended during it; type 2 is seen once, then
  // removed as soon as its callback marks it dead.
  list.UpdatePass([&](CharaNode* p) {
    seen.push_back(p->type);
    if (p->type == 1) list.Append(NewNode(9));  // spawned mid-pass
    if (p->type == 2) p->state = kStateDead;    // dies: removed right away
  });
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 9}));
  EXPECT_EQ(Types(list), (std::vector<int>{1, 9}));
}

TEST(CharaList, PassRemovesHeadAndTailAndGoesOn) {
  cChara list;
  for (int t = 1; t <= 4; t++) list.Append(NewNode(t));
  std::vector<int> seen;
  list.UpdatePass([&](CharaNode* p) {
    seen.push_back(p->type);
    if (p->type == 1 || p->type == 4) p->state = kStateDead;
  });
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(Types(list), (std::vector<int>{2, 3}));
}

// The record is cleared even with no nodes, and clearing a list with nodes also resets head and
// tail to null.
TEST(CharaList, ClearZeroesTheEmbeddedRecordEvenWhenEmpty) {
  cChara list;
  list.rec.lives() = 3;
  list.rec.x = 99;
  list.Clear();
  EXPECT_EQ(list.rec.hp, 0);
  EXPECT_EQ(list.rec.x, 0);
  list.Append(NewNode(1));
  list.Append(NewNode(2));
  list.rec.turretAngle() = 768;
  list.Clear();
  EXPECT_EQ(list.head, nullptr);
  EXPECT_EQ(list.tail, nullptr);
  EXPECT_EQ(list.rec.category, 0);
}

TEST(CharaList, AnimateStepsOnePeriodPlusOne) {
  for (int period : {0, 1, 4}) {
    CharaNode n{};
    std::vector<int> stepsAt;
    // Running 3 * (period + 1) calls is enough to see three steps: with period 0 the frame moves
    // on every call, and with period 4 it moves at calls 5, 10 and 15.
    for (int call = 1; call <= 3 * (period + 1); call++) {
      const int before = n.frame;
      cChara::Animate(&n, period);
      if (n.frame != before) stepsAt.push_back(call);
    }
    EXPECT_EQ(stepsAt, (std::vector<int>{period + 1, 2 * (period + 1), 3 * (period + 1)}))
        << period;
  }
}

// Each player word aliases a stored field: lives is hp, hullAngle is type, turretAngle is
// category, aimAngle is age, charge is work1, and the reticle is work2 and work3.
TEST(CharaList, PlayerWordsShareTheRecord) {
  CharaNode n{};
  n.lives() = 3;
  n.hullAngle() = 768;
  n.turretAngle() = 256;
  n.aimAngle() = 5;
  n.charge() = 45;
  n.reticleX() = 7;
  n.reticleY() = 8;
  EXPECT_EQ(n.hp, 3);
  EXPECT_EQ(n.type, 768);
  EXPECT_EQ(n.category, 256);
  EXPECT_EQ(n.age, 5);
  EXPECT_EQ(n.work1, 45);
  EXPECT_EQ(n.work2, 7);
  EXPECT_EQ(n.work3, 8);
}

// Each kind's name for a word reads and writes the one stored word the state
// hash sees, through the const reader as well.
TEST(CharaList, EachRoleWordIsItsStoredWord) {
  struct Case {
    const char* name;
    // word is the writable accessor returning a reference, read is its const overload returning a
    // value, and stored is the field both must reach.
    int32_t& (CharaNode::*word)();
    int32_t (CharaNode::*read)() const;
    int32_t CharaNode::*stored;
  };
  const Case cases[] = {
      {"lives", &CharaNode::lives, &CharaNode::lives, &CharaNode::hp},
      {"turretAngle", &CharaNode::turretAngle, &CharaNode::turretAngle, &CharaNode::category},
      {"hullAngle", &CharaNode::hullAngle, &CharaNode::hullAngle, &CharaNode::type},
      {"aimAngle", &CharaNode::aimAngle, &CharaNode::aimAngle, &CharaNode::age},
      {"charge", &CharaNode::charge, &CharaNode::charge, &CharaNode::work1},
      {"reticleX", &CharaNode::reticleX, &CharaNode::reticleX, &CharaNode::work2},
      {"reticleY", &CharaNode::reticleY, &CharaNode::reticleY, &CharaNode::work3},
      {"steerMode", &CharaNode::steerMode, &CharaNode::steerMode, &CharaNode::work2},
      {"detourTurn", &CharaNode::detourTurn, &CharaNode::detourTurn, &CharaNode::work1},
      {"engaged", &CharaNode::engaged, &CharaNode::engaged, &CharaNode::work3},
      {"bodyAngle", &CharaNode::bodyAngle, &CharaNode::bodyAngle, &CharaNode::work3},
      {"fansFired", &CharaNode::fansFired, &CharaNode::fansFired, &CharaNode::work3},
      {"patrolSign", &CharaNode::patrolSign, &CharaNode::patrolSign, &CharaNode::work1},
      {"spiralAngle", &CharaNode::spiralAngle, &CharaNode::spiralAngle, &CharaNode::work2},
      {"diagonalCross", &CharaNode::diagonalCross, &CharaNode::diagonalCross, &CharaNode::work3},
      {"hatchStep", &CharaNode::hatchStep, &CharaNode::hatchStep, &CharaNode::work3},
      {"mountSide", &CharaNode::mountSide, &CharaNode::mountSide, &CharaNode::vx},
      {"mountForward", &CharaNode::mountForward, &CharaNode::mountForward, &CharaNode::vy},
      {"swingAim", &CharaNode::swingAim, &CharaNode::swingAim, &CharaNode::work3},
      {"swingOffset", &CharaNode::swingOffset, &CharaNode::swingOffset, &CharaNode::work1},
      {"swingStep", &CharaNode::swingStep, &CharaNode::swingStep, &CharaNode::work2},
      {"burstSpeed", &CharaNode::burstSpeed, &CharaNode::burstSpeed, &CharaNode::work3},
      {"fanSpread", &CharaNode::fanSpread, &CharaNode::fanSpread, &CharaNode::work3},
      {"speedNow", &CharaNode::speedNow, &CharaNode::speedNow, &CharaNode::work1},
      {"range", &CharaNode::range, &CharaNode::range, &CharaNode::work1},
      {"flown", &CharaNode::flown, &CharaNode::flown, &CharaNode::work2},
      {"speed32", &CharaNode::speed32, &CharaNode::speed32, &CharaNode::work3},
      {"brake", &CharaNode::brake, &CharaNode::brake, &CharaNode::delay},
      {"blastStep", &CharaNode::blastStep, &CharaNode::blastStep, &CharaNode::work1},
  };
  // Writes 77 through the accessor, checks the raw field, then reads it back through a const
  // reference to exercise the const overload.
  for (const Case& c : cases) {
    CharaNode n{};
    (n.*c.word)() = 77;
    EXPECT_EQ(n.*c.stored, 77) << c.name;
    const CharaNode& seen = n;
    EXPECT_EQ((seen.*c.read)(), 77) << c.name;
  }
}

}  // namespace
