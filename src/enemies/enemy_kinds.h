// One update per enemy kind: set-up, active block and dying block in one call.
#pragma once
#include "enemies/controllers.h"
#include "world/chara.h"

using EnemyUpdate = void (*)(const EnemyController&, CharaNode*);

// Chasers.
void UpdateLightTank(const EnemyController& c, CharaNode* e);            // kind 1
void UpdateFanTank(const EnemyController& c, CharaNode* e);              // kind 2
void UpdateTurretTank(const EnemyController& c, CharaNode* e);           // kind 3
void UpdateTurretTank2(const EnemyController& c, CharaNode* e);          // kind 8
void UpdateFastTwinGunTank(const EnemyController& c, CharaNode* e);      // kind 9
void UpdateHeavyTwinTurretTank(const EnemyController& c, CharaNode* e);  // kind 11
void UpdateCharger(const EnemyController& c, CharaNode* e);              // kind 13
// Rail units and gun emplacements.
void UpdateHeavyLauncherTank(const EnemyController& c, CharaNode* e);   // kind 4
void UpdateNineMuzzleLauncher(const EnemyController& c, CharaNode* e);  // kind 5
void UpdateGunEmplacement(const EnemyController& c, CharaNode* e);      // kind 6
void UpdateTurretCarrier(const EnemyController& c, CharaNode* e);       // kind 7
void UpdateQuadGunEmplacement(const EnemyController& c, CharaNode* e);  // kind 10
void UpdateTurretCarrier2(const EnemyController& c, CharaNode* e);      // kind 12
// Heavy kinds.
void UpdateHeavyNineMuzzleLauncher(const EnemyController& c, CharaNode* e);  // kind 14
void UpdateFourWayBattery(const EnemyController& c, CharaNode* e);           // kind 15
void UpdateBoss(const EnemyController& c, CharaNode* e);                     // kind 16
