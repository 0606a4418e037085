// Controller records: the lists each family of updates works on, wired once
// at start-up.
#pragma once
#include "world/chara.h"
#include "world/terrain.h"

// The enemy updates' view: their own list, turrets, bullets and effects to spawn into, the player
// to aim at, and the terrain to test against.
struct EnemyController {
  cChara* enemies;
  cChara* turrets;
  cChara* bullets;
  cChara* effects;
  cChara* player;
  cChikei* terrain;
};

// Turrets carry a grenade list that no other controller but GrenadeController sees.
struct TurretController {
  cChara* turrets;
  cChara* enemies;
  cChara* bullets;
  cChara* grenades;
  cChara* effects;
  cChara* player;
};

// The bullet pass reads only the player and terrain, and spawns into bullets and effects.
struct BulletController {
  cChara* bullets;
  cChara* effects;
  cChara* player;
  cChikei* terrain;
};

struct ExplosionController {
  cChara* effects;
};

struct ItemController {
  cChara* items;
  cChara* player;
};

struct GrenadeController {
  cChara* grenades;
  cChara* effects;
  cChara* player;
};

extern EnemyController enemyController;
extern TurretController turretController;
extern BulletController bulletController;
extern ExplosionController explosionController;
extern ItemController itemController;
extern GrenadeController grenadeController;

void WireControllers();
