// Kinds 1 and 9: drive straight until engaged, then hunt and fire when facing
// the player.
#include "actors/fixed_math.h"
#include "enemies/enemy_common.h"
#include "enemies/enemy_kinds.h"
#include "enemies/steering.h"

namespace {

void SpeedAndEngagement(const EnemyController& c, CharaNode* e, int32_t engageBelow) {
  // Spurts at 15 in the first 16 frames of every 80, otherwise 9.
  e->speed = e->timer % 80 < 16 ? 15 : 9;
  if (DistanceToPlayer(c, e->x, e->y) < engageBelow) e->engaged() = 1;  // for good
}

int32_t Chase(CharaNode* e, const SteerFrame& f) {
  // An unengaged tank keeps the frame's first heading; an engaged one turns toward the aim by at
  // most 2 a frame.
  return e->engaged() == 1 ? TurnToward(f.aim, f.h0, 2) : f.h0;
}
// Hit hook: touching terrain engages the tank.
void Engage(CharaNode* e) { e->engaged() = 1; }
void TurnAwayIfEngaged(CharaNode* e) {
  // Blocked hook: an undone move sends only an engaged tank into turning away.
  if (e->engaged() == 1) e->steerMode() = kSteerTurnAway;
}

// Light tank: detour step 6, terrain scale 2; the twin-gun tank below uses 10 and 1.
const SteerKind kLightTank = {6, 2, false, Chase, nullptr, Engage, TurnAwayIfEngaged};
const SteerKind kTwinGunTank = {10, 1, false, Chase, nullptr, Engage, TurnAwayIfEngaged};

}  // namespace

void UpdateLightTank(const EnemyController& c, CharaNode* e) {
  if (e->state == kStateNew) SetUpEnemy(e, {200, 16, 10});
  if (e->state == kStateActive && EnemyActive(e)) {
    SpeedAndEngagement(c, e, 320);
    const int32_t aim = SteerEnemy(c, e, kLightTank);
    // Fires only while Aimed holds, on frame 2 of every S(32).
    if (Aimed(aim, e->angle) && e->timer % ScaleInterval(32) == 2)
      FireAlong(c, e, 0, 19, e->angle, 26, 1);
  }
  if (e->state == kStateDying) EnemyDying(c, e, DeathShape::Ordinary);
}

void UpdateFastTwinGunTank(const EnemyController& c, CharaNode* e) {
  if (e->state == kStateNew) SetUpEnemy(e, {240, 26, 10});
  if (e->state == kStateActive && EnemyActive(e)) {
    SpeedAndEngagement(c, e, 200);
    const int32_t aim = SteerEnemy(c, e, kTwinGunTank);
    // Bursts: a pair every S(8) frames in the first 50 of every S(160).
    if (Aimed(aim, e->angle) && e->timer % ScaleInterval(8) == 2 &&
        e->timer % ScaleInterval(160) < 50) {
      // Two muzzles 9 either side and 22 ahead, both firing along the heading.
      FireAlong(c, e, -9, 22, e->angle, 32, 1);
      FireAlong(c, e, 9, 22, e->angle, 32, 1);
    }
  }
  if (e->state == kStateDying) EnemyDying(c, e, DeathShape::Ordinary);
}
