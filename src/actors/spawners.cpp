/*
 * Makes actor nodes and appends them to a cChara list; every refusal comes before a node is made.
 * Bullets and grenades share AppendBullet, which takes velocity from the trig tables, so each
 * spawner normalizes the angle first. Refusals read gs for difficulty, respawn grace, stage frame
 * and camera. SpawnExplosion and SpawnSparks draw from NextRandom, so their calls and draw counts
 * shape every replay.
 */
#include "actors/spawners.h"

#include "actors/fixed_math.h"
#include "actors/random.h"
#include "world/game_state.h"

namespace {

// Scaled bullets and grenades are refused this early in a stage.
constexpr int32_t kQuietStageFrames = 300;

// Every spawner starts here: a fresh heap node, zeroed and then marked new, so any field a kind
// leaves unset reads as zero.
CharaNode* NewNode() {
  CharaNode* node = new CharaNode;
  ZeroNode(node);
  node->state = kStateNew;
  return node;
}

// Works in camera-relative coordinates and tests both axes against one square from low to high, so
// the allowed area moves with the camera.
bool OutsideField(int32_t x, int32_t y, int32_t low, int32_t high) {
  int32_t sx = ToScreenX(x);
  int32_t sy = ToScreenY(y);
  return sx < low || sx > high || sy < low || sy > high;
}

// The shared tail of the three bullet spawners; the caller has made its
// refusals already.
void AppendBullet(cChara* list, int32_t x, int32_t y, int32_t speed, int32_t a, int32_t type,
                  int32_t delay) {
  CharaNode* node = NewNode();
  node->angle = a;
  node->speed = speed;
  node->x = x;
  node->y = y;
  // a must already be in 0..1023 because it indexes the tables; velocity is a table entry times
  // speed.
  node->vx = CosTable[a] * speed;
  node->vy = SinTable[a] * speed;
  node->hitW = node->hitH = 2;
  node->type = type;
  node->delay = delay;
  list->Append(node);
}

// Integer division truncates: speed 6 gives 4 on easy and 5 on normal, and speed 5 gives 3 and 4.
int32_t ScaleBulletSpeed(int32_t speed) {
  if (gs.difficulty == kEasy) return speed * 4 / 6;
  if (gs.difficulty == kNormal) return speed * 5 / 6;
  return speed;
}

CharaNode* NewParticle(int32_t x, int32_t y, int32_t type, int32_t angle, int32_t speed,
                       int32_t delay) {
  CharaNode* node = NewNode();
  node->x = x;
  node->y = y;
  node->type = type;
  node->angle = angle;
  node->speed = speed;
  node->delay = delay;
  node->vx = CosTable[angle] * speed;
  node->vy = SinTable[angle] * speed;
  return node;
}

}  // namespace

void SpawnEnemy(int32_t type, cChara* list, int32_t x, int32_t y, int32_t angle,
                int32_t upgradeLevel, int32_t upgradeType) {
  // Rank 0..19 is level 1 and rank 45 is level 3; from rank 140 on, the level stays at 8.
  int32_t level = gs.rank / 20 + 1;
  if (level > 8) level = 8;
  int32_t kind = type;
  // Read unsigned, a negative threshold counts as large, so it upgrades too.
  if (static_cast<uint32_t>(upgradeLevel) >= 2 && upgradeLevel <= level) kind = upgradeType;
  // Upgrade levels 0 and 1 never upgrade; an upgrade to kind 0 also makes nothing.
  if (kind == 0) return;
  CharaNode* node = NewNode();
  node->type = kind;
  node->x = x;
  node->y = y;
  node->angle = angle;
  list->Append(node);
}

void SpawnTurret(int32_t type, cChara* list, int32_t side, int32_t forward, int32_t angle,
                 CharaNode* parent) {
  CharaNode* node = NewNode();
  node->type = type;
  node->mountSide() = side;
  node->mountForward() = forward;
  node->angle = angle;
  node->parent = parent;
  list->Append(node);
}

void SpawnBullet(cChara* list, int32_t x, int32_t y, int32_t speed, int32_t angle, int32_t type,
                 int32_t delay) {
  int32_t a = NormalizeAngle(angle);
  speed = ScaleBulletSpeed(speed);
  if (gs.respawnGrace != 0 || gs.stageFrame < kQuietStageFrames) return;
  if (OutsideField(x, y, -0x10000, 0x88000)) return;
  AppendBullet(list, x, y, speed, a, type, delay);
}

void SpawnBulletUnscaled(cChara* list, int32_t x, int32_t y, int32_t speed, int32_t angle,
                         int32_t type, int32_t delay) {
  int32_t a = NormalizeAngle(angle);
  if (gs.respawnGrace != 0) return;
  if (OutsideField(x, y, -0x10000, 0x88000)) return;
  AppendBullet(list, x, y, speed, a, type, delay);
}

void SpawnGrenade(cChara* list, int32_t x, int32_t y, int32_t speed, int32_t angle, int32_t type,
                  int32_t delay) {
  int32_t a = NormalizeAngle(angle);
  speed = ScaleBulletSpeed(speed);
  if (gs.respawnGrace != 0 || gs.stageFrame < kQuietStageFrames) return;
  if (OutsideField(x, y, -0x20000, 0x98000)) return;
  AppendBullet(list, x, y, speed, a, type, delay);
}

void SpawnExplosion(cChara* list, int32_t x, int32_t y, int32_t ringCount, int32_t ringSpeed,
                    int32_t delayStep, int32_t type, int32_t debrisCount) {
  if (ringCount > 0) {
    // The step is an integer: 8 particles give step 128, while 3 give 341 and leave a gap one step
    // wider after the last; more than 1024 particles give step 0, all on one heading.
    int32_t step = kFullTurn / ringCount;
    for (int32_t i = 0; i < ringCount; i++) {
      // Placed an eighth of a turn ahead of where it flies, half its speed out.
      int32_t p = (step * i + kQuarterTurn + kEighthTurn) % kFullTurn;
      int32_t a = (step * i + kQuarterTurn) % kFullTurn;
      list->Append(NewParticle(x + CosTable[p] * ringSpeed * 4, y + SinTable[p] * ringSpeed * 4,
                               type, a, ringSpeed, delayStep * i + 4));
    }
  }
  for (int32_t i = 0; i < debrisCount; i++) {
    // Four draws in this order; replays depend on it.
    int32_t delay = NextRandom() % 4;
    int32_t kind = NextRandom() % 3 + 1;
    int32_t angle = NextRandom() % kFullTurn;
    int32_t speed = NextRandom() % 6 + 12;
    // Each piece thus has delay 0..3, kind 1..3, any heading and speed 12..17.
    list->Append(NewParticle(x, y, kind, angle, speed, delay));
  }
}

void SpawnSparks(cChara* list, int32_t x, int32_t y) {
  for (int i = 0; i < 4; i++) {
    // Headings 0..511 run from right through down to left; speeds are 4..35, and every spark is
    // type 3.
    int32_t angle = NextRandom() % kHalfTurn;
    int32_t speed = NextRandom() % 32 + 4;
    list->Append(NewParticle(x, y, 3, angle, speed, 0));
  }
}
