// Turret kinds 10 and 11, the boss's centre gun: a cannon bank that becomes
// a fan gun as the boss weakens, and is blown off when it weakens further.
#include <initializer_list>

#include "actors/fixed_math.h"
#include "actors/spawners.h"
#include "enemies/turret_common.h"
#include "enemies/turret_kinds.h"
#include "platform/platform.h"
#include "world/game_state.h"

namespace {

// Checked before this frame's placement, so the blast comes from where the
// turret stood last frame.
bool ParentWeakened(const TurretController& c, CharaNode* t, int32_t below) {
  if (t->parent->hp >= below) return false;
  PlaySound(gs.sndBak2, 1, 1);
  if (gs.difficulty == kInsane) {
    const CharaNode& tank = c.player->rec;
    SpawnBulletUnscaled(c.bullets, t->x, t->y, 30, AngleTo(t->x, t->y, tank.x, tank.y), 0, 0);
  }
  SpawnExplosion(c.effects, t->x, t->y, 1, 0, 0, 0, 8);
  return true;
}

}  // namespace

void UpdateCannonBank(const TurretController& c, CharaNode* t) {
  TurretStarts(t);
  // From the next frame on a fan gun; its spread starts from 0, as this kind
  // leaves it.
  if (ParentWeakened(c, t, 36000)) t->type = 11;
  if (!TrackPlayer(c, t)) return;
  if (TurretFireDue(t, 80))
    for (int32_t speed = 40; speed >= 24; speed -= 4) {
      TurretShot(c, t, -22, 50, t->angle, t->angle, speed, 3);
      TurretShot(c, t, 22, 50, t->angle, t->angle, speed, 3);
    }
}

void UpdateFanGun(const TurretController& c, CharaNode* t) {
  if (TurretStarts(t)) t->fanSpread() = 4;
  if (ParentWeakened(c, t, 18000)) t->state = kStateDead;
  if (t->state != kStateActive) return;
  PlaceOnParent(t);
  const int32_t turned = TurnToPlayer(c, t, t->angle);
  StepTurretTimer(t);
  // A 120-frame cycle: aim for 90 frames, widen the fan, then fire holding
  // the barrel still.
  const int32_t cycle = t->timer % 120;
  if (cycle < 90) t->angle = turned;
  if (cycle == 90) {
    t->fanSpread() += 32;
    if (t->fanSpread() > 115) t->fanSpread() = 4;
  }
  if (cycle > 90 && TurretFireDue(t, 6)) {
    const int32_t a = t->angle, w = t->fanSpread();
    for (int32_t k : {2, 1, 0}) TurretShot(c, t, -22, 15, a, a + k * w, 24, 1);
    for (int32_t k : {2, 1, 0}) TurretShot(c, t, 22, 15, a, a - k * w, 24, 1);
  }
}
