#include "enemies/enemy_kinds.h"
#include "enemies/passes.h"
#include "world/stage_data.h"

namespace {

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
  c.enemies->UpdatePass([&c](CharaNode* e) {
    if (e->type >= 1 && e->type <= kEnemyKinds) kKinds[e->type](c, e);
  });
}
