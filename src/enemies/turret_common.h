// The steps every turret kind shares: start-up, riding on the parent, the
// bounded turn toward the player, the frame counter, firing from a muzzle.
#pragma once
#include <cstdint>

#include "enemies/controllers.h"
#include "world/chara.h"

// The first update: alive from now on. True when the caller should set its
// kind's start values.
bool TurretStarts(CharaNode* t);
// The mount point on the parent, which keeps its place as the parent turns.
void PlaceOnParent(CharaNode* t);
// `current` turned at most 10 units toward the player.
int32_t TurnToPlayer(const TurretController& c, const CharaNode* t, int32_t current);
void StepTurretTimer(CharaNode* t);
// A barrel that follows the player: placement, turn and frame counter. False
// while the turret is not alive, when the kind does nothing more.
bool TrackPlayer(const TurretController& c, CharaNode* t);

// The usual cadence: timer mod S(n) is 2.
bool TurretFireDue(const CharaNode* t, int32_t n);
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
