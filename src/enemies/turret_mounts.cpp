/*
 * Walks the whole mount table for each enemy and spawns every entry whose kind matches e->type.
 */
#include "enemies/turret_mounts.h"

#include "actors/spawners.h"
#include "enemies/enemy_common.h"

void MountTurrets(const EnemyController& c, CharaNode* e) {
  for (const TurretMount& m : kTurretMounts)
    if (m.kind == e->type)
      SpawnTurret(m.turret, c.turrets, m.side, m.forward, m.aimed ? AngleToPlayer(c, e) : 0, e);
}
