// Kinds 6 and 10: gun emplacements that stand still, turn slowly toward the
// player and fire once it is roughly ahead.
#include "actors/fixed_math.h"
#include "enemies/enemy_common.h"
#include "enemies/enemy_kinds.h"

namespace {

// One active frame; true when the volley is due along the new heading.
bool TurnAndReady(const EnemyController& c, CharaNode* e, int32_t interval) {
  const int32_t aim = AngleToPlayer(c, e);
  e->angle = TurnToward(aim, e->angle, 2);
  e->timer = (e->timer + 1) % 65535;
  return Aimed(aim, e->angle) && e->timer % ScaleInterval(interval) == 2;
}

}  // namespace

void UpdateGunEmplacement(const EnemyController& c, CharaNode* e) {
  if (e->state == kStateNew) SetUpEnemy(e, {400, 32, 0});
  if (e->state == kStateActive && EnemyActive(e) && TurnAndReady(c, e, 32))
    FireAlong(c, e, 0, 29, e->angle, 36, 3);
  if (e->state == kStateDying) EnemyDying(c, e, DeathShape::Ordinary);
}

void UpdateQuadGunEmplacement(const EnemyController& c, CharaNode* e) {
  if (e->state == kStateNew) SetUpEnemy(e, {420, 38, 0});
  if (e->state == kStateActive && EnemyActive(e) && TurnAndReady(c, e, 40)) {
    FireAlong(c, e, -30, 33, e->angle, 24, 2);
    FireAlong(c, e, -7, 20, e->angle, 26, 2);
    FireAlong(c, e, 7, 20, e->angle, 26, 2);
    FireAlong(c, e, 30, 33, e->angle, 24, 2);
  }
  if (e->state == kStateDying) EnemyDying(c, e, DeathShape::Ordinary);
}
