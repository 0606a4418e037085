/*
 * Shared helpers for enemy kinds. A kind typically calls SetUpEnemy on its first frame and gates
 * its behaviour on EnemyActive. It moves with MoveStep and undoes the step when EndOfMoveBlocked
 * reports terrain, the tank or a crowding enemy. It fires through FireAlong and ends in
 * EnemyDying. EnemyCrowded reads the pass's CrowdTable while it holds the current record, and
 * walks the enemy list otherwise.
 */
#include "enemies/enemy_common.h"

#include <cstdlib>

#include "actors/fixed_math.h"
#include "actors/spawners.h"
#include "enemies/crowd_table.h"
#include "world/game_state.h"
#include "world/terrain.h"

void SetUpEnemy(CharaNode* e, const EnemyKindStats& stats) {
  e->state = kStateActive;
  e->hp = stats.hp;
  e->hitW = e->hitH = stats.size;
  e->layer = 10;
  // The score equals starting hp, e.g. 54000 for the boss.
  e->scoreValue = e->hp;
  e->stateCount = 0;
  e->delay = 0;
  e->timer = 0;
  e->frame = 0;
  e->animTick = 0;
  e->speed = stats.speed;
  e->ClearKindWords();
}

// stateCount 0 means waiting and each call decrements delay: delay 0 activates on the first call,
// delay 3 on the fourth.
bool EnemyActive(CharaNode* e) {
  if (e->stateCount == 0) {
    e->delay -= 1;
    if (e->delay < 0) e->stateCount = 1;
  }
  return e->stateCount == 1;
}

namespace {
// The world's edge stands like a tall wall just outside it: without it an
// enemy could drive off the map, out of every shot's reach, and the stage
// could never be cleared.
bool HitsWorldEdge(int32_t x, int32_t y, int32_t mx, int32_t my) {
  return x < mx || ToFixed(gs.worldWidth) - mx < x || y < my || ToFixed(gs.worldHeight) - my < y;
}

bool HitsTerrainAt(const EnemyController& c, const CharaNode* e, int32_t scale, int32_t x,
                   int32_t y) {
  // The margin is half the scaled hit size in pixels, truncated before converting: hitW 33 at
  // scale 1 gives 16.
  const int32_t mx = ToFixed((e->hitW * scale) / 2), my = ToFixed((e->hitH * scale) / 2);
  return c.terrain->Blocks(x, y, mx, my, 0) || HitsWorldEdge(x, y, mx, my);
}
}  // namespace

int32_t EnemyHitsTerrain(const EnemyController& c, const CharaNode* e, int32_t scale) {
  return HitsTerrainAt(c, e, scale, e->x, e->y) ? 1 : 0;
}

int32_t EnemyBlockedAhead(const EnemyController& c, const CharaNode* e, int32_t scale,
                          int32_t heading) {
  // Tests where one step along heading at current speed would land, without moving the enemy.
  return HitsTerrainAt(c, e, scale, e->x + CosTable[heading] * e->speed,
                       e->y + SinTable[heading] * e->speed)
             ? 1
             : 0;
}

namespace {

using Body = CrowdTable::Body;

bool Overlap(const Body& e, const Body& o) { return InCircle(e.x, e.y, o.x, o.y, e.size + o.size); }

// Only the first overlap counts: moving out of or along it is allowed.
int32_t Deeper(const Body& e, const Body& o, int32_t oldX, int32_t oldY) {
  // Returns 1 only when the move brought e closer: old distance 40 and new 35 blocks, new 45 is
  // allowed.
  const int32_t dNew = Distance(e.x, e.y, o.x, o.y);
  const int32_t dOld = Distance(ToPixels(oldX), ToPixels(oldY), o.x, o.y);
  return dNew < dOld ? 1 : 0;
}

int32_t CrowdedByList(const EnemyController& c, const CharaNode* e, int32_t oldX, int32_t oldY) {
  const Body me = CrowdTable::BodyOf(e);
  for (const CharaNode* o = c.enemies->head; o; o = o->next) {
    if (o == e) continue;
    const Body other = CrowdTable::BodyOf(o);
    // Only the first overlap in list order is judged, even if a later body is one being
    // approached.
    if (Overlap(me, other)) return Deeper(me, other, oldX, oldY);
  }
  return 0;
}

// The first body from `from` up to `to` that `me` overlaps, or null.
const Body* FirstOverlap(const Body& me, const Body* from, const Body* to) {
  for (const Body* o = from; o != to; o++)
    if (Overlap(me, *o)) return o;
  return nullptr;
}

int32_t CrowdedByTable(const CharaNode* e, int32_t oldX, int32_t oldY) {
  const Body me = CrowdTable::BodyOf(e);
  const Body* bodies = enemyCrowd.bodies();
  const size_t self = enemyCrowd.current(), n = enemyCrowd.size();
  // Those before e, then those after: e's own entry is from before this
  // update, and two loops spare every pair the test for it.
  const Body* o = FirstOverlap(me, bodies, bodies + self);
  if (!o) o = FirstOverlap(me, bodies + self + 1, bodies + n);
  return o ? Deeper(me, *o, oldX, oldY) : 0;
}

}  // namespace

int32_t EnemyCrowded(const EnemyController& c, const CharaNode* e, int32_t oldX, int32_t oldY) {
  if (!enemyCrowd.Holds(c.enemies, e)) return CrowdedByList(c, e, oldX, oldY);
  const int32_t crowded = CrowdedByTable(e, oldX, oldY);
#ifdef MORVANE_CHECK_CROWD
  // In checking builds, any mismatch between table and list aborts at once.
  if (!enemyCrowd.Mirrors(e) || crowded != CrowdedByList(c, e, oldX, oldY)) std::abort();
#endif
  return crowded;
}

void MoveStep(CharaNode* e, int32_t heading) {
  e->vx = CosTable[heading] * e->speed;
  e->vy = SinTable[heading] * e->speed;
  e->x += e->vx;
  e->y += e->vy;
}

bool EndOfMoveBlocked(const EnemyController& c, const CharaNode* e, bool blocked, int32_t x0,
                      int32_t y0) {
  const CharaNode& tank = c.player->rec;
  // Enemies keep clear of the tank by 4 × its hitW plus their own: tank hitW 10 and enemy 32 give
  // 72 pixels.
  if (!blocked)
    blocked = InCircle(ToPixels(e->x), ToPixels(e->y), ToPixels(tank.x), ToPixels(tank.y),
                       4 * tank.hitW + e->hitW);
  // Tests run in order terrain, tank, crowd; the crowding walk runs only when the others found
  // nothing.
  if (!blocked) blocked = EnemyCrowded(c, e, x0, y0);
  return blocked;
}

bool Aimed(int32_t aim, int32_t heading) {
  const int32_t d = AngleDiff(aim, heading);
  // Aimed when within 160 angle units either side.
  return (d < 0 ? -d : d) < 160;
}

void FireAlong(const EnemyController& c, const CharaNode* e, int32_t side, int32_t forward,
               int32_t heading, int32_t speed, int32_t bulletKind, int32_t direction) {
  SpawnBullet(c.bullets, OffsetX(e->x, side, forward, heading),
              OffsetY(e->y, side, forward, heading), speed, direction, bulletKind, 0);
}

void FireAlong(const EnemyController& c, const CharaNode* e, int32_t side, int32_t forward,
               int32_t heading, int32_t speed, int32_t bulletKind) {
  // Fires straight along the offset heading.
  FireAlong(c, e, side, forward, heading, speed, bulletKind, heading);
}

int32_t AngleToPlayer(const EnemyController& c, const CharaNode* e) {
  return AngleTo(e->x, e->y, c.player->rec.x, c.player->rec.y);
}

int32_t DistanceToPlayer(const EnemyController& c, int32_t x, int32_t y) {
  return Distance(ToPixels(x), ToPixels(y), ToPixels(c.player->rec.x), ToPixels(c.player->rec.y));
}

namespace {

struct Corner {
  int32_t dx, dy;
};
const Corner kLargeCorners[4] = {{-32, -32}, {32, -32}, {-32, 32}, {32, 32}};
const Corner kHeavyCorners[4] = {{-20, -20}, {20, -20}, {-20, 20}, {20, 20}};

// Ordinary shapes get no corners and burst only at the centre.
const Corner* CornersOf(DeathShape shape) {
  if (shape == DeathShape::Large) return kLargeCorners;
  if (shape == DeathShape::Heavy) return kHeavyCorners;
  return nullptr;
}

void FinalBursts(const EnemyController& c, int32_t x, int32_t y) {
  SpawnExplosion(c.effects, x, y, 16, 10, 0, 0, 8);
  SpawnExplosion(c.effects, x, y, 8, 5, 0, 0, 8);
}

void PartingShot(const EnemyController& c, int32_t x, int32_t y) {
  SpawnBulletUnscaled(c.bullets, x, y, 60, AngleTo(x, y, c.player->rec.x, c.player->rec.y), 0, 0);
}

}  // namespace

void EnemyDying(const EnemyController& c, CharaNode* e, DeathShape shape) {
  const Corner* corners = CornersOf(shape);
  e->stateCount += 1;
  if (e->stateCount > kDyingUpdates) {
    FinalBursts(c, e->x, e->y);
    // Only Large adds final bursts at its corners; Heavy uses its corners only for small bursts
    // and Insane parting shots.
    if (shape == DeathShape::Large)
      for (int i = 0; i < 4; i++)
        FinalBursts(c, e->x + ToFixed(corners[i].dx), e->y + ToFixed(corners[i].dy));
    e->state = kStateDead;
    if (gs.difficulty == kInsane) {
      if (corners) {
        for (int i = 0; i < 4; i++)
          PartingShot(c, e->x + ToFixed(corners[i].dx), e->y + ToFixed(corners[i].dy));
      } else {
        PartingShot(c, e->x, e->y);
      }
    }
  }
  // Small bursts on updates 1, 5, 9 and so on, including the final update when it falls on one of
  // them.
  if (e->stateCount % 4 == 1) {
    SpawnExplosion(c.effects, e->x, e->y, 1, 0, 0, 0, 8);
    if (corners)
      for (int i = 0; i < 4; i++)
        SpawnExplosion(c.effects, e->x + ToFixed(corners[i].dx), e->y + ToFixed(corners[i].dy), 1,
                       0, 0, 0, 8);
  }
}
