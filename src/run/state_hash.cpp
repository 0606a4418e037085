#include "run/state_hash.h"

#include <cstddef>
#include <initializer_list>

#include "actors/random.h"
#include "world/actor_lists.h"
#include "player/shot_table.h"
#include "world/game_state.h"
#include "world/terrain.h"

namespace {

// FNV-1a over 32-bit words.
class Hash {
 public:
  void Add(int32_t v) {
    h_ ^= static_cast<uint32_t>(v);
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
  return -2;
}

static_assert(offsetof(CharaNode, work3) - offsetof(CharaNode, x) == 25 * sizeof(int32_t),
              "the record's words from x to work3 are hashed as one run");

void AddNode(Hash& h, const CharaNode& n) {
  h.Add(EnemyIndex(n.parent));
  for (const int32_t* w = &n.x; w <= &n.work3; w++) h.Add(*w);
}

void AddList(Hash& h, const cChara& list) {
  for (const CharaNode* p = list.head; p; p = p->next) AddNode(h, *p);
  h.Add(-1);
}

void AddRun(Hash& h) {
  // Only the bits a run reads: a replay widens its byte, the live pad has more.
  for (int32_t v : {gs.difficulty, gs.score, gs.extendPoints, gs.rank, gs.replayFrame,
                    gs.runResult, gs.gunCooldown, gs.gun2Cooldown, gs.deathTimer, gs.startDelay,
                    gs.respawnGrace, gs.padBits & 0x3F, gs.stage, gs.stageExit, gs.stageFrame,
                    gs.energy, gs.energyOut, gs.clearCounter, gs.enemyCount, gs.startX, gs.startY,
                    gs.worldWidth, gs.worldHeight, gs.cameraX, gs.cameraY})
    h.Add(v);
  for (const auto& row : gs.stageTiles)
    for (int32_t code : row) h.Add(code);
}

void AddShots(Hash& h) {
  for (int i = 0; i < kShotEntries; i++)
    for (const int32_t* field : {shots.x, shots.y, shots.vx, shots.vy, shots.dirX, shots.dirY,
                                 shots.hitW, shots.hitH, shots.layer, shots.state,
                                 shots.stateCount, shots.timer, shots.damage, shots.category,
                                 shots.scoreValue, shots.type, shots.angle, shots.animTick,
                                 shots.frame, shots.cycles, shots.age, shots.speed, shots.brake,
                                 shots.range, shots.flown, shots.speed16})
      h.Add(field[i]);
}

void AddTerrain(Hash& h) {
  for (const ChikeiBlock* b = terrain.head; b; b = b->next)
    for (int32_t v : {b->x, b->y, b->left, b->top, b->right, b->bottom, b->height, b->tag, b->solid})
      h.Add(v);
  h.Add(-1);
}

}  // namespace

uint64_t StateHash() {
  Hash h;
  AddRun(h);
  AddNode(h, player.rec);
  for (const cChara* list : {&enemyList, &turretList, &bulletList, &effectList, &itemList,
                             &grenadeList})
    AddList(h, *list);
  AddShots(h);
  AddTerrain(h);
  h.Add(static_cast<int32_t>(RandomSeed()));
  return h.Value();
}
