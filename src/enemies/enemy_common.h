// What every enemy kind shares: set-up, activation, terrain and crowding
// tests, the end-of-move check, firing and the death sequence.
#pragma once
#include <cstdint>

#include "enemies/controllers.h"
#include "world/chara.h"

struct EnemyKindStats {
  int32_t hp;     // also the score paid for the kill
  int32_t size;   // hitW = hitH
  int32_t speed;  // starting speed
};

// Set-up values shared by every kind; turrets are spawned by the caller first.
void SetUpEnemy(CharaNode* e, const EnemyKindStats& stats);
// The start-delay countdown; true once the enemy acts.
bool EnemyActive(CharaNode* e);

int32_t EnemyHitsTerrain(const EnemyController& c, const CharaNode* e, int32_t scale);
int32_t EnemyBlockedAhead(const EnemyController& c, const CharaNode* e, int32_t scale,
                          int32_t heading);
int32_t EnemyCrowded(const EnemyController& c, const CharaNode* e, int32_t oldX, int32_t oldY);

void MoveStep(CharaNode* e, int32_t heading);
// The end-of-move check: true when the frame's moves must be undone. The
// caller runs its blocked hook and puts the enemy back.
bool EndOfMoveBlocked(const EnemyController& c, const CharaNode* e, bool blocked, int32_t x0,
                      int32_t y0);

// |AngleDiff(aim, heading)| < 160.
bool Aimed(int32_t aim, int32_t heading);
// One bullet from the muzzle (side, forward) along `heading`, flying toward
// `direction`.
void FireAlong(const EnemyController& c, const CharaNode* e, int32_t side, int32_t forward,
               int32_t heading, int32_t speed, int32_t bulletKind, int32_t direction);
// The same, flying along the heading itself.
void FireAlong(const EnemyController& c, const CharaNode* e, int32_t side, int32_t forward,
               int32_t heading, int32_t speed, int32_t bulletKind);
// Heading from the enemy's centre to the player's.
int32_t AngleToPlayer(const EnemyController& c, const CharaNode* e);
// Whole-pixel distance from (x, y) to the player.
int32_t DistanceToPlayer(const EnemyController& c, int32_t x, int32_t y);

// A killed enemy burns for this many updates before its last bursts.
constexpr int32_t kDyingUpdates = 20;
// Which points the death sequence uses besides the centre.
enum class DeathShape { Ordinary, Large, Heavy };
void EnemyDying(const EnemyController& c, CharaNode* e, DeathShape shape);
