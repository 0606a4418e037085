#include "enemies/steering.h"

#include "actors/fixed_math.h"
#include "enemies/enemy_common.h"

int32_t ChaseTarget(const SteerFrame& f, int32_t fleeBelow) {
  return f.distance < fleeBelow ? NormalizeAngle(f.aim + kHalfTurn) : f.aim;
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

// One frame of the engine as it passes from mode to mode.
struct SteerStep {
  SteerFrame f;
  int32_t heading;  // where the enemy heads at the end of the frame
  bool aimSet;      // a mode has set f.aim
  bool blocked;     // the last terrain test hit
};

// A hit turns the enemy away on this frame or the next.
void TerrainTest(const EnemyController& c, CharaNode* e, const SteerKind& kind, SteerStep& s) {
  s.blocked = EnemyHitsTerrain(c, e, kind.terrainScale);
  if (!s.blocked) return;
  e->steerMode() = kSteerTurnAway;
  if (kind.hitHook) kind.hitHook(e);
}

void Chase(const EnemyController& c, CharaNode* e, const SteerKind& kind, SteerStep& s) {
  const CharaNode& tank = c.player->rec;
  s.f.aim = AngleTo(s.f.x0, s.f.y0, tank.x, tank.y);
  s.aimSet = true;
  // A detour, should this step hit terrain, turns the way toward the player.
  e->detourTurn() = TurnSign(s.f.aim, s.f.h0, kind.detourStep);
  s.heading = kind.chase(e, s.f);
  MoveStep(e, s.heading);
  TerrainTest(c, e, kind, s);
}

void TurnAway(const EnemyController& c, CharaNode* e, const SteerKind& kind, SteerStep& s) {
  // Turning away always starts from the frame's first heading.
  s.heading = NormalizeAngle(s.f.h0 + e->detourTurn());
  s.f.aim = s.heading;
  s.aimSet = true;
  if (kind.turnAwaySpeed) kind.turnAwaySpeed(e);
  MoveStep(e, s.heading);
  e->steerMode() = kSteerSkirt;
  TerrainTest(c, e, kind, s);
}

void Skirt(const EnemyController& c, CharaNode* e, const SteerKind& kind, SteerStep& s) {
  const CharaNode& tank = c.player->rec;
  s.blocked = false;
  const int32_t direct = AngleTo(s.f.x0, s.f.y0, tank.x, tank.y);
  if (!s.aimSet) s.f.aim = direct;
  if (EnemyBlockedAhead(c, e, kind.terrainScale, direct)) {
    MoveStep(e, s.heading);
    TerrainTest(c, e, kind, s);
  } else {
    e->steerMode() = kSteerChase;
  }
}

}  // namespace

int32_t SteerEnemy(const EnemyController& c, CharaNode* e, const SteerKind& kind) {
  int32_t& heading = kind.steersBody ? e->bodyAngle() : e->angle;
  SteerStep s{};
  s.f.x0 = e->x;
  s.f.y0 = e->y;
  s.f.h0 = heading;
  s.f.distance = DistanceToPlayer(c, s.f.x0, s.f.y0);
  s.heading = s.f.h0;
  // In this order, so that one frame may chase, hit terrain, turn away and
  // skirt it.
  if (e->steerMode() == kSteerChase) Chase(c, e, kind, s);
  if (e->steerMode() == kSteerTurnAway) TurnAway(c, e, kind, s);
  if (e->steerMode() == kSteerSkirt) Skirt(c, e, kind, s);
  if (EndOfMoveBlocked(c, e, s.blocked, s.f.x0, s.f.y0)) {
    if (kind.blockedHook) kind.blockedHook(e);
    e->x = s.f.x0;
    e->y = s.f.y0;
  }
  heading = s.heading;
  e->timer = (e->timer + 1) % 65535;
  return s.f.aim;
}
