/*
 * Runs every enemy's update once a frame: the crowd table opens over the enemy list, marks each
 * enemy reached before its kind's update and updated after it, then closes.
 */
#include "enemies/crowd_table.h"
#include "enemies/enemy_kinds.h"
#include "enemies/passes.h"
#include "world/stage_data.h"

namespace {

// Indexed by kind number, so slot 0 stays empty and kind n sits at index n.
const EnemyUpdate kKinds[kEnemyKinds + 1] = {
    nullptr,
    UpdateLightTank,
    UpdateFanTank,
    UpdateTurretTank,
    UpdateHeavyLauncherTank,
    UpdateNineMuzzleLauncher,
    UpdateGunEmplacement,
    UpdateTurretCarrier,
    UpdateTurretTank2,
    UpdateFastTwinGunTank,
    UpdateQuadGunEmplacement,
    UpdateHeavyTwinTurretTank,
    UpdateTurretCarrier2,
    UpdateCharger,
    UpdateHeavyNineMuzzleLauncher,
    UpdateFourWayBattery,
    UpdateBoss,
};

}  // namespace

void UpdateEnemies() {
  const EnemyController& c = enemyController;
  enemyCrowd.Open(c.enemies);
  c.enemies->UpdatePass([&c](CharaNode* e) {
    enemyCrowd.Reached(e);
    // A type outside 1 to kEnemyKinds gets no update but still passes through the crowd table.
    if (e->type >= 1 && e->type <= kEnemyKinds) kKinds[e->type](c, e);
    enemyCrowd.Updated(e);
  });
  enemyCrowd.Close();
}
