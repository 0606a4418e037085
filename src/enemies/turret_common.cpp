/*
 * Shared steps of every turret kind. TurretStarts turns a new turret active once and resets its
 * counters. Each later frame, TrackPlayer or TrackPlayerSwinging places the turret on its parent,
 * turns it toward the player and steps its timer, returning false while the turret is not active.
 * TurretShot spawns bullets from a muzzle offset along a barrel, and AdvanceSwing moves a swinging
 * barrel's offset after the fire test.
 */
#include "enemies/turret_common.h"

#include "actors/fixed_math.h"
#include "actors/spawners.h"

// True only on the call that finds kStateNew, so a kind's start values are set once and that call
// goes on to track and fire in the same frame.
bool TurretStarts(CharaNode* t) {
  if (t->state != kStateNew) return false;
  t->state = kStateActive;
  t->timer = 0;
  t->frame = 0;
  // Never read: turrets are neither hit nor collide.
  t->hp = 20;
  t->hitW = t->hitH = 32;
  t->scoreValue = 0;
  return true;
}

bool TrackPlayer(const TurretController& c, CharaNode* t) {
  if (t->state != kStateActive) return false;
  PlaceOnParent(t);
  t->angle = TurnToPlayer(c, t, t->angle);
  StepTurretTimer(t);
  return true;
}

void TurretShot(const TurretController& c, const CharaNode* t, int32_t side, int32_t forward,
                int32_t barrel, int32_t direction, int32_t speed, int32_t bulletKind) {
  SpawnBullet(c.bullets, OffsetX(t->x, side, forward, barrel), OffsetY(t->y, side, forward, barrel),
              speed, NormalizeAngle(direction), bulletKind, 0);
}

bool TrackPlayerSwinging(const TurretController& c, CharaNode* t) {
  if (t->state != kStateActive) return false;
  PlaceOnParent(t);
  t->swingAim() = TurnToPlayer(c, t, t->swingAim());
  // May leave 0..1023; whoever reads it normalises.
  t->angle = t->swingAim() + t->swingOffset();
  StepTurretTimer(t);
  return true;
}

// With limit 240 and step 6, an offset at 240 steps to 246, which is above 240, so the step
// becomes -6.
void AdvanceSwing(CharaNode* t, int32_t limit, int32_t step) {
  t->swingOffset() += t->swingStep();
  if (t->swingOffset() > limit)
    t->swingStep() = -step;
  else if (t->swingOffset() < -limit)
    t->swingStep() = step;
}
