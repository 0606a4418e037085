#include "enemies/steering.h"

#include "actors/fixed_math.h"
#include "enemies/enemy_common.h"

int32_t ChaseTarget(const SteerFrame& f, int32_t fleeBelow) {
  return f.distance < fleeBelow ? NormalizeAngle(f.aim + 512) : f.aim;
}

int32_t CrawlCreepCharge(CharaNode* e, const SteerFrame& f, int32_t steerSpeed, int32_t turn,
                         int32_t fleeBelow, int32_t chargeSpeed) {
  const int32_t p = e->timer % 80;
  if (p < 20) {
    e->speed = steerSpeed;
    return TurnToward(ChaseTarget(f, fleeBelow), f.h0, turn);
  }
  e->speed = p < 40 ? 2 : chargeSpeed;
  return f.h0;
}

namespace {

void TerrainTest(const EnemyController& c, CharaNode* e, const SteerKind& kind, bool& blocked) {
  blocked = EnemyHitsTerrain(c, e, kind.terrainScale);
  if (blocked) {
    e->work2 = 1;
    if (kind.hitHook) kind.hitHook(e);
  }
}

}  // namespace

int32_t SteerEnemy(const EnemyController& c, CharaNode* e, const SteerKind& kind) {
  int32_t& heading = kind.steersWork3 ? e->work3 : e->angle;
  const CharaNode& tank = c.player->rec;
  SteerFrame f;
  f.x0 = e->x;
  f.y0 = e->y;
  f.h0 = heading;
  f.distance = DistanceToPlayer(c, f.x0, f.y0);
  f.aim = 0;
  bool aimSet = false;
  int32_t h = f.h0;
  bool blocked = false;

  if (e->work2 == 0) {
    f.aim = AngleTo(f.x0, f.y0, tank.x, tank.y);
    aimSet = true;
    e->work1 = TurnSign(f.aim, f.h0, kind.detourStep);
    h = kind.chase(e, f);
    MoveStep(e, h);
    TerrainTest(c, e, kind, blocked);
  }
  if (e->work2 == 1) {
    // Turning away always starts from the frame's first heading.
    h = NormalizeAngle(f.h0 + e->work1);
    f.aim = h;
    aimSet = true;
    if (kind.turnAwaySpeed) kind.turnAwaySpeed(e);
    MoveStep(e, h);
    e->work2 = 2;
    TerrainTest(c, e, kind, blocked);
  }
  if (e->work2 == 2) {
    blocked = false;
    const int32_t direct = AngleTo(f.x0, f.y0, tank.x, tank.y);
    if (!aimSet) f.aim = direct;
    if (EnemyBlockedAhead(c, e, kind.terrainScale, direct)) {
      MoveStep(e, h);
      TerrainTest(c, e, kind, blocked);
    } else {
      e->work2 = 0;
    }
  }

  if (EndOfMoveBlocked(c, e, blocked, f.x0, f.y0)) {
    if (kind.blockedHook) kind.blockedHook(e);
    e->x = f.x0;
    e->y = f.y0;
  }
  heading = h;
  e->timer = (e->timer + 1) % 65535;
  return f.aim;
}
