// One update per turret kind: start-up, placement, aim and fire in one call.
#pragma once
#include "enemies/controllers.h"
#include "world/chara.h"

using TurretUpdate = void (*)(const TurretController&, CharaNode*);

// Turret kinds run from 1 to this.
constexpr int32_t kTurretKinds = 12;

// Single guns of the chasers and the launcher tank.
void UpdatePairGun(const TurretController& c, CharaNode* t);    // kind 1
void UpdateTripleGun(const TurretController& c, CharaNode* t);  // kind 2
void UpdateSingleGun(const TurretController& c, CharaNode* t);  // kind 6
// The carriers' guns, which fire harder on the last enemy left.
void UpdateSweeperLeft(const TurretController& c, CharaNode* t);      // kind 3
void UpdateSweeperRight(const TurretController& c, CharaNode* t);     // kind 4
void UpdateRingGun(const TurretController& c, CharaNode* t);          // kind 5
void UpdateGrenadeLauncher(const TurretController& c, CharaNode* t);  // kind 9
void UpdateCarrierGun(const TurretController& c, CharaNode* t);       // kind 12
// Twin guns of the heavy tank and the boss.
void UpdateSweepTwin(const TurretController& c, CharaNode* t);  // kind 7
void UpdateBurstTwin(const TurretController& c, CharaNode* t);  // kind 8
// The boss's centre gun, which changes with the boss's hit points.
void UpdateCannonBank(const TurretController& c, CharaNode* t);  // kind 10
void UpdateFanGun(const TurretController& c, CharaNode* t);      // kind 11
