/*
 * Folds everything a run must reproduce into one 64-bit FNV-1a hash, in a fixed order: the run's
 * words and tiles, the tank, each actor list, the shot table, the terrain and the random seed.
 * Every list and the terrain end with a -1 word, which marks where each one stops.
 */
#include "run/state_hash.h"

#include <initializer_list>

#include "actors/random.h"
#include "player/shot_table.h"
#include "run/state_hash_fields.h"
#include "world/actor_lists.h"
#include "world/game_state.h"
#include "world/terrain.h"

namespace {

// FNV-1a over 32-bit words.
class Hash {
 public:
  void Add(int32_t v) {
    h_ ^= static_cast<uint32_t>(v);
    // Each whole 32-bit word is XORed in and then multiplied, not byte by byte.
    h_ *= 1099511628211ull;
  }
  uint64_t Value() const { return h_; }

 private:
  uint64_t h_ = 1469598103934665603ull;
};

// A turret's parent by its place in the enemy list, never by its address.
int32_t EnemyIndex(const CharaNode* parent) {
  if (!parent) return -1;
  int32_t i = 0;
  for (const CharaNode* e = enemyList.head; e; e = e->next, i++)
    if (e == parent) return i;
  // A parent that is not in enemyList hashes as -2.
  return -2;
}

void AddNode(Hash& h, const CharaNode& n) {
  h.Add(EnemyIndex(n.*kHashedNodeParent));
  for (int32_t CharaNode::*word : kHashedNodeWords) h.Add(n.*word);
}

void AddList(Hash& h, const cChara& list) {
  for (const CharaNode* p = list.head; p; p = p->next) AddNode(h, *p);
  h.Add(-1);
}

void AddRun(Hash& h) {
  for (int32_t GameState::*word : kHashedRunWords)
    h.Add(word == &GameState::padBits ? gs.padBits & kHashedPadBits : gs.*word);
  for (const auto& row : gs.*kHashedTiles)
    for (int32_t code : row) h.Add(code);
}

void AddShots(Hash& h) {
  for (int i = 0; i < kShotEntries; i++)
    for (ShotField field : kShotFields) h.Add((shots.*field)[i]);
}

void AddTerrain(Hash& h) {
  for (const ChikeiBlock* b = terrain.head; b; b = b->next)
    for (int32_t ChikeiBlock::*word : kHashedBlockWords) h.Add(b->*word);
  h.Add(-1);
}

}  // namespace

uint64_t StateHash() {
  Hash h;
  AddRun(h);
  AddNode(h, player.rec);
  for (const cChara* list :
       {&enemyList, &turretList, &bulletList, &effectList, &itemList, &grenadeList})
    AddList(h, *list);
  AddShots(h);
  AddTerrain(h);
  // The seed is cast, and its bit pattern is hashed unchanged.
  h.Add(static_cast<int32_t>(RandomSeed()));
  return h.Value();
}
