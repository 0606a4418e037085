// Kinds 4, 5, 7 and 12 slide along their rails; kinds 6 and 10 stand and turn.
#include "enemies/enemy_kinds.h"

void UpdateLauncherTank(const EnemyController&, CharaNode*) {}

void UpdateNineLauncher(const EnemyController&, CharaNode*) {}

void UpdateEmplacement(const EnemyController&, CharaNode*) {}

void UpdateCarrier(const EnemyController&, CharaNode*) {}

void UpdateBattery(const EnemyController&, CharaNode*) {}

void UpdateCarrier2(const EnemyController&, CharaNode*) {}
