// Kinds 3 and 8, and the heavy twin-turret kind 11: hulls that steer while
// the turrets they carry do the shooting.
#include "actors/fixed_math.h"
#include "actors/spawners.h"
#include "enemies/enemy_common.h"
#include "enemies/enemy_kinds.h"
#include "enemies/steering.h"
#include "world/game_state.h"

namespace {

int32_t TurretTankChase(CharaNode* e, const SteerFrame& f) {
  return CrawlCreepCharge(e, f, 10, 2, 240, 12);
}
void TurretTankTurnAway(CharaNode* e) { e->speed = 16; }

int32_t HeavyTwinTurretChase(CharaNode* e, const SteerFrame& f) {
  if (e->timer % 120 < 50) {
    e->speed = 7;
    return TurnToward(ChaseTarget(f, 40), f.h0, 2);
  }
  e->speed = 4;
  return f.h0;
}
void HeavyTwinTurretTurnAway(CharaNode* e) { e->speed = 6; }

const SteerKind kTurretTank = {5, 1, false, TurretTankChase, TurretTankTurnAway, nullptr, nullptr};
const SteerKind kHeavyTwinTurretTank = {4, 2, false, HeavyTwinTurretChase, HeavyTwinTurretTurnAway,
                                        nullptr, nullptr};

void Mount(const EnemyController& c, CharaNode* e, int32_t turretKind, int32_t side,
           int32_t forward) {
  SpawnTurret(turretKind, c.turrets, side, forward, AngleToPlayer(c, e), e);
}

void UpdateTurretTankOf(const EnemyController& c, CharaNode* e, int32_t turretKind,
                        const EnemyKindStats& stats, int32_t forward) {
  if (e->state == kStateNew) {
    Mount(c, e, turretKind, 0, forward);
    SetUpEnemy(e, stats);
  }
  if (e->state == kStateActive && EnemyActive(e)) SteerEnemy(c, e, kTurretTank);
  if (e->state == kStateDying) EnemyDying(c, e, DeathShape::Ordinary);
}

}  // namespace

void UpdateTurretTank(const EnemyController& c, CharaNode* e) {
  UpdateTurretTankOf(c, e, 1, {400, 32, 20}, -4);
}

void UpdateTurretTank2(const EnemyController& c, CharaNode* e) {
  UpdateTurretTankOf(c, e, 6, {320, 24, 20}, 0);
}

void UpdateHeavyTwinTurretTank(const EnemyController& c, CharaNode* e) {
  if (e->state == kStateNew) {
    Mount(c, e, 7, 0, -22);
    Mount(c, e, 8, 0, 24);
    SetUpEnemy(e, {3000, 41, 20});
  }
  if (e->state == kStateActive && EnemyActive(e)) {
    // It holds still early in the stage, though its rhythm already runs.
    if (gs.stageFrame > 400)
      SteerEnemy(c, e, kHeavyTwinTurretTank);
    else
      e->timer = (e->timer + 1) % 65535;
  }
  if (e->state == kStateDying) EnemyDying(c, e, DeathShape::Heavy);
}
