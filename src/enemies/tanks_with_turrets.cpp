// Kinds 3 and 8, and the heavy twin-turret kind 11: hulls that steer while
// the turrets they carry do the shooting.
#include "actors/fixed_math.h"
#include "enemies/enemy_common.h"
#include "enemies/enemy_kinds.h"
#include "enemies/steering.h"
#include "enemies/turret_mounts.h"
#include "world/game_state.h"

namespace {

// The chase of both UpdateTurretTank kinds, left wholly to CrawlCreepCharge with its numbers as
// they stand.
int32_t TurretTankChase(CharaNode* e, const SteerFrame& f) {
  return CrawlCreepCharge(e, f, 10, 2, 240, 12);
}
void TurretTankTurnAway(CharaNode* e) { e->speed = 16; }

// In each 120-frame cycle of e->timer, the first 50 frames move at speed 7, turning at most 2
// toward ChaseTarget. The other 70 frames creep at 4 on heading f.h0: timer 170 gives 50 and
// holds, and 239 gives 119 and still holds.
int32_t HeavyTwinTurretChase(CharaNode* e, const SteerFrame& f) {
  if (e->timer % 120 < 50) {
    e->speed = 7;
    return TurnToward(ChaseTarget(f, 40), f.h0, 2);
  }
  e->speed = 4;
  return f.h0;
}
void HeavyTwinTurretTurnAway(CharaNode* e) { e->speed = 6; }

// Shared by UpdateTurretTank and UpdateTurretTank2, so a change here changes both kinds.
const SteerKind kTurretTank = {5, 1, false, TurretTankChase, TurretTankTurnAway, nullptr, nullptr};
const SteerKind kHeavyTwinTurretTank = {
    4, 2, false, HeavyTwinTurretChase, HeavyTwinTurretTurnAway, nullptr, nullptr};

// Each state test reads e->state afresh, so a state set by an earlier step is acted on in the same
// call.
void UpdateTurretTankOf(const EnemyController& c, CharaNode* e, const EnemyKindStats& stats) {
  if (e->state == kStateNew) {
    MountTurrets(c, e);
    SetUpEnemy(e, stats);
  }
  if (e->state == kStateActive && EnemyActive(e)) SteerEnemy(c, e, kTurretTank);
  if (e->state == kStateDying) EnemyDying(c, e, DeathShape::Ordinary);
}

}  // namespace

void UpdateTurretTank(const EnemyController& c, CharaNode* e) {
  // Differs from UpdateTurretTank2 only in the first two stats.
  UpdateTurretTankOf(c, e, {400, 32, 20});
}

void UpdateTurretTank2(const EnemyController& c, CharaNode* e) {
  UpdateTurretTankOf(c, e, {320, 24, 20});
}

// Differs from UpdateTurretTankOf in its stats, its steering kind, the hold before stage frame
// 400, and the heavy death.
void UpdateHeavyTwinTurretTank(const EnemyController& c, CharaNode* e) {
  if (e->state == kStateNew) {
    MountTurrets(c, e);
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
