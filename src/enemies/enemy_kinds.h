// One update per enemy kind: set-up, active block and dying block in one call.
#pragma once
#include "actors/chara.h"
#include "enemies/controllers.h"

using EnemyUpdate = void (*)(const EnemyController&, CharaNode*);

// Chasers.
void UpdateLightTank(const EnemyController& c, CharaNode* e);      // kind 1
void UpdateFanTank(const EnemyController& c, CharaNode* e);        // kind 2
void UpdateTurretTank(const EnemyController& c, CharaNode* e);     // kind 3
void UpdateTurretTank2(const EnemyController& c, CharaNode* e);    // kind 8
void UpdateTwinGunTank(const EnemyController& c, CharaNode* e);    // kind 9
void UpdateHeavyTank(const EnemyController& c, CharaNode* e);      // kind 11
void UpdateCharger(const EnemyController& c, CharaNode* e);        // kind 13
// Rail units and gun emplacements.
void UpdateLauncherTank(const EnemyController& c, CharaNode* e);   // kind 4
void UpdateNineLauncher(const EnemyController& c, CharaNode* e);   // kind 5
void UpdateEmplacement(const EnemyController& c, CharaNode* e);    // kind 6
void UpdateCarrier(const EnemyController& c, CharaNode* e);        // kind 7
void UpdateBattery(const EnemyController& c, CharaNode* e);        // kind 10
void UpdateCarrier2(const EnemyController& c, CharaNode* e);       // kind 12
// Heavy kinds.
void UpdateHeavyLauncher(const EnemyController& c, CharaNode* e);  // kind 14
void UpdateFortress(const EnemyController& c, CharaNode* e);       // kind 15
void UpdateBoss(const EnemyController& c, CharaNode* e);           // kind 16
