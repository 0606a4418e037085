// Kinds 14 to 16: the heavy launcher, the fortress and the last boss.
#include "enemies/enemy_kinds.h"

void UpdateHeavyLauncher(const EnemyController&, CharaNode*) {}

void UpdateFortress(const EnemyController&, CharaNode*) {}

void UpdateBoss(const EnemyController&, CharaNode*) {}
