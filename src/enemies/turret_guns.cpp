// Turret kinds 1, 2 and 6: single guns that follow the player.
#include <initializer_list>

#include "enemies/turret_common.h"
#include "enemies/turret_kinds.h"

void UpdatePairGun(const TurretController& c, CharaNode* t) {
  TurretStarts(t);
  if (!TrackPlayer(c, t)) return;
  if (TurretFireDue(t, 40)) {
    TurretShot(c, t, -6, 32, t->angle, t->angle, 30, 2);
    TurretShot(c, t, 6, 32, t->angle, t->angle, 30, 2);
  }
}

void UpdateTripleGun(const TurretController& c, CharaNode* t) {
  TurretStarts(t);
  if (!TrackPlayer(c, t)) return;
  // Rapid fans, but only in the last third of every 120 frames.
  if (TurretFireDue(t, 6) && t->timer % 120 > 80)
    for (int32_t spread : {-8, 0, 8}) TurretShot(c, t, 0, 6, t->angle, t->angle + spread, 30, 3);
}

void UpdateSingleGun(const TurretController& c, CharaNode* t) {
  TurretStarts(t);
  if (!TrackPlayer(c, t)) return;
  if (TurretFireDue(t, 40)) TurretShot(c, t, 0, 25, t->angle, t->angle, 30, 2);
}
