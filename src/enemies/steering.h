// The steering engine of the chasing kinds: chase the player, turn away from
// terrain by a detour step, and skirt it while the straight way stays blocked.
#pragma once
#include <cstdint>

#include "enemies/controllers.h"
#include "world/chara.h"

struct SteerFrame {
  int32_t x0, y0;    // position at the start of the frame
  int32_t h0;        // heading at the start of the frame
  int32_t distance;  // whole pixels to the player at the start of the frame
  int32_t aim;       // what the fire test compares the heading with
};

// The engine's mode, kept in steerMode() from frame to frame: chasing the
// player; turning away by the detour turn after terrain stopped it; skirting
// the terrain while the straight way to the player stays blocked.
constexpr int32_t kSteerChase = 0, kSteerTurnAway = 1, kSteerSkirt = 2;

struct SteerKind {
  int32_t detourStep;    // T
  int32_t terrainScale;  // S
  bool steersBody;       // the charger steers bodyAngle(), not `angle`
  // Sets `speed` and returns the new heading, toward f.aim or, for a kind
  // that flees, away from it (ChaseTarget).
  int32_t (*chase)(CharaNode* e, const SteerFrame& f);
  void (*turnAwaySpeed)(CharaNode* e);  // null: unchanged
  void (*hitHook)(CharaNode* e);        // a terrain test hit
  void (*blockedHook)(CharaNode* e);    // the end-of-move check undid the move
};

// One active frame of the engine after the kind's frame-start rule; returns
// the frame's aim. The `timer` step is included.
int32_t SteerEnemy(const EnemyController& c, CharaNode* e, const SteerKind& kind);

// The chase target: the aim, or straight away from it when the player is
// nearer than `fleeBelow` pixels.
int32_t ChaseTarget(const SteerFrame& f, int32_t fleeBelow);

// The 80-frame rhythm of kinds 2, 3 and 8: 20 frames steering toward the
// chase target at `steerSpeed`, turning at most `turn` a frame; 20 creeping
// straight on at 2; 40 charging straight on at `chargeSpeed`.
int32_t CrawlCreepCharge(CharaNode* e, const SteerFrame& f, int32_t steerSpeed, int32_t turn,
                         int32_t fleeBelow, int32_t chargeSpeed);
