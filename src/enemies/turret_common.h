// The steps every turret kind shares: start-up, riding on the parent, the
// bounded turn toward the player, the frame counter, firing from a muzzle.
#pragma once
#include <cstdint>

#include "actors/fixed_math.h"
#include "enemies/controllers.h"
#include "world/chara.h"

// The first update: alive from now on. True when the caller should set its
// kind's start values.
bool TurretStarts(CharaNode* t);
// PlaceOnParent to TurretFireDue are inline: every turret takes them every
// frame.
// The mount point on the parent, which keeps its place as the parent turns.
inline void PlaceOnParent(CharaNode* t) {
  const CharaNode* p = t->parent;
  t->x = OffsetX(p->x, t->mountSide(), t->mountForward(), p->angle);
  t->y = OffsetY(p->y, t->mountSide(), t->mountForward(), p->angle);
}
// `current` turned at most 10 units toward the player.
inline int32_t TurnToPlayer(const TurretController& c, const CharaNode* t, int32_t current) {
  const CharaNode& tank = c.player->rec;
  return TurnToward(AngleTo(t->x, t->y, tank.x, tank.y), current, 10);
}
inline void StepTurretTimer(CharaNode* t) { t->timer = (t->timer + 1) % 65535; }
// A barrel that follows the player: placement, turn and frame counter. False
// while the turret is not alive, when the kind does nothing more.
bool TrackPlayer(const TurretController& c, CharaNode* t);

// The usual cadence: timer mod S(n) is 2.
inline bool TurretFireDue(const CharaNode* t, int32_t n) {
  return t->timer % ScaleInterval(n) == 2;
}
// One bullet from the muzzle (side, forward) along the barrel `barrel`,
// flying at `direction`.
void TurretShot(const TurretController& c, const CharaNode* t, int32_t side, int32_t forward,
                int32_t barrel, int32_t direction, int32_t speed, int32_t bulletKind);

// Swinging barrels: the aim swingAim() turns toward the player and the
// barrel sits at the aim plus swingOffset().
bool TrackPlayerSwinging(const TurretController& c, CharaNode* t);
// After the fire test: the offset moves by swingStep(), which reverses to
// `step` the other way once the offset passes +-limit.
void AdvanceSwing(CharaNode* t, int32_t limit, int32_t step);
