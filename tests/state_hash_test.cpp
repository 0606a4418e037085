/*
 * Tests StateHash, which reduces the run's state to a 64-bit value. MidRun plays stage 7 with the
 * busy pad and stops at one frame for a check that changes fields one at a time. Each word listed
 * as hashed must change the hash and give it back when restored: run words, tiles, node words,
 * shot fields, block words and the random state. Each left-out field must leave the hash
 * unchanged. Moving every node and block to new memory must keep the hash, while pointing a turret
 * at another parent must change it.
 */
#include "run/state_hash.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "busy_pad.h"
#include "frame/replay.h"
#include "game_fixture.h"
#include "run/run_game.h"
#include "run/state_hash_fields.h"

namespace {

// The six global lists the hash walks, each checked below.
constexpr cChara* kLists[] = {&enemyList,  &turretList, &bulletList,
                              &effectList, &itemList,   &grenadeList};

class StateHashTest : public GameTest {
 protected:
  // Plays stage 7 with the busy pad and calls `check` once, mid-run, with
  // enemies, turrets, bullets and blasts about.
  static void MidRun(const std::function<void()>& check) {
    // Frames are counted from kReplayStart, so 900 means 900 frames into the replay.
    constexpr int32_t kCheckFrame = 900;
    gs.stage = 7;
    gs.playMode = 2;
    // The pad is set before the run and again each frame from the frame number, so every run gets
    // the same input.
    headless::SetPad(BusyPad(0));
    bool checked = false;
    WatchRunFrames([&]() {
      const int32_t frame = gs.replayFrame - kReplayStart;
      headless::SetPad(BusyPad(frame));
      // An ASSERT inside the lambda returns only from the lambda, so checked stays false and the
      // EXPECT after RunGame reports it.
      if (frame != kCheckFrame) return;
      ASSERT_NE(enemyList.head, nullptr);
      ASSERT_NE(turretList.head, nullptr);
      ASSERT_NE(bulletList.head, nullptr);
      ASSERT_NE(terrain.head, nullptr);
      check();
      checked = true;
      headless::SetKey(kKeySpace, true);
    });
    RunGame();
    // Clearing the watcher keeps later runs from calling a lambda whose captures are gone.
    WatchRunFrames(nullptr);
    EXPECT_TRUE(checked) << "the run ended before the check";
  }

  // Changing `word` changes the hash; putting it back gives the hash back.
  static void ExpectHashed(int32_t& word, const std::string& what) {
    const uint64_t before = StateHash();
    // A change of one and back, so every hashed word must respond to its lowest bit and the hash
    // must depend only on present values.
    word += 1;
    EXPECT_NE(StateHash(), before) << what << " is not hashed";
    word -= 1;
    EXPECT_EQ(StateHash(), before) << what;
  }

  // Every bit of the field's first byte flipped leaves the hash as it was.
  static void ExpectLeftOut(void* record, const LeftOutField& field) {
    // field.offset is a byte offset into the record; flipping all eight bits and then flipping
    // them back leaves the record as it was.
    unsigned char& byte = static_cast<unsigned char*>(record)[field.offset];
    const uint64_t before = StateHash();
    byte ^= 0xFF;
    EXPECT_EQ(StateHash(), before) << field.name << " is hashed, yet left out: " << field.why;
    byte ^= 0xFF;
  }

  static void ExpectNodeHashed(CharaNode& node, const std::string& what) {
    for (size_t w = 0; w < std::size(kHashedNodeWords); w++)
      ExpectHashed(node.*kHashedNodeWords[w], what + " word " + std::to_string(w));
  }
};

TEST_F(StateHashTest, EveryHashedFieldChangesTheHash) {
  MidRun([] {
    for (size_t w = 0; w < std::size(kHashedRunWords); w++)
      ExpectHashed(gs.*kHashedRunWords[w], "run word " + std::to_string(w));
    for (int r = 0; r < kMapRows; r++)
      for (int c = 0; c < kMapCols; c++)
        ExpectHashed((gs.*kHashedTiles)[r][c],
                     "tile " + std::to_string(r) + "," + std::to_string(c));

    ExpectNodeHashed(player.rec, "the tank's");
    // A node of each list, empty or not; the node itself counts too.
    for (size_t l = 0; l < std::size(kLists); l++) {
      cChara& list = *kLists[l];
      const uint64_t before = StateHash();
      // An all-zero node must still change the hash, so the hash counts nodes as well as their
      // values.
      list.Append(new CharaNode{});
      EXPECT_NE(StateHash(), before) << "list " << l << " is not hashed";
      ExpectNodeHashed(*list.tail, "list " + std::to_string(l) + "'s");
      list.Remove(list.tail);
      EXPECT_EQ(StateHash(), before) << "list " << l;
    }

    for (int e = 0; e < kShotEntries; e++)
      for (size_t f = 0; f < std::size(kShotFields); f++)
        ExpectHashed((shots.*kShotFields[f])[e],
                     "shot " + std::to_string(e) + " field " + std::to_string(f));

    // Only the first and last blocks are changed.
    for (ChikeiBlock* block : {terrain.head, terrain.tail})
      for (size_t w = 0; w < std::size(kHashedBlockWords); w++)
        ExpectHashed(block->*kHashedBlockWords[w], "block word " + std::to_string(w));

    const uint64_t before = StateHash();
    NextRandom();
    EXPECT_NE(StateHash(), before) << "the random generator is not hashed";
  });
}

TEST_F(StateHashTest, LeftOutFieldsNeverChangeTheHash) {
  MidRun([] {
    for (const LeftOutField& field : kRunLeftOut) ExpectLeftOut(&gs, field);
    // The tank's record is in no list: its links are never followed.
    for (const LeftOutField& field : kNodeLeftOut) ExpectLeftOut(&player.rec, field);

    const uint64_t before = StateHash();
    // XOR with the complement flips only the pad bits outside kHashedPadBits, and the second XOR
    // restores them.
    gs.padBits ^= ~kHashedPadBits;
    EXPECT_EQ(StateHash(), before) << "pad bits no run reads are hashed";
    gs.padBits ^= ~kHashedPadBits;
  });
}

// Every node and block moved elsewhere in memory, in the same order: the
// hash stays, so no address reaches it. A turret's parent counts as its
// enemy's place in the enemy list.
TEST_F(StateHashTest, AddressesNeverReachTheHashButAParentsPlaceDoes) {
  // Every node is copied, in list order, into fresh memory. Parents are remapped through `moved`
  // before the old nodes are deleted, and the terrain is rebuilt the same way.
  MidRun([] {
    const uint64_t before = StateHash();
    std::map<CharaNode*, CharaNode*> moved;
    std::vector<ChikeiBlock*> oldBlocks;
    for (cChara* list : kLists) {
      CharaNode* p = list->head;
      // Head and tail are reset so Append builds a new chain, while the loop keeps reading next
      // from the old node p.
      list->head = list->tail = nullptr;
      for (; p; p = p->next) {
        moved[p] = new CharaNode(*p);
        list->Append(moved[p]);
      }
    }
    for (ChikeiBlock* b = terrain.head; b; b = b->next) oldBlocks.push_back(b);
    terrain.head = terrain.tail = nullptr;
    for (ChikeiBlock* b : oldBlocks) terrain.Append(new ChikeiBlock(*b));
    int parents = 0;
    for (cChara* list : kLists)
      for (CharaNode* p = list->head; p; p = p->next)
        if (p->parent) {
          // at() throws if a parent is not a listed node, so every parent must be one.
          p->parent = moved.at(p->parent);
          parents++;
        }
    for (const auto& [old, copy] : moved) delete old;
    for (ChikeiBlock* b : oldBlocks) delete b;
    ASSERT_GT(parents, 0);
    EXPECT_EQ(StateHash(), before);

    CharaNode* turret = turretList.head;
    CharaNode* const parent = turret->parent;
    ASSERT_NE(enemyList.head, enemyList.tail);
    // Pointing the turret at a different enemy, or at none, must change the hash, which shows the
    // parent enters by its place in the list. The enemy that already is the parent is skipped.
    for (CharaNode* other : {enemyList.head, enemyList.tail, static_cast<CharaNode*>(nullptr)}) {
      if (other == parent) continue;
      turret->parent = other;
      EXPECT_NE(StateHash(), before);
    }
    turret->parent = parent;
    EXPECT_EQ(StateHash(), before);
  });
}

}  // namespace
