/*
 * Defines the six controller records and fills them with the addresses of the shared actor lists,
 * player and terrain. WireControllers must run before any update reads a controller; until then
 * every pointer is null.
 */
#include "enemies/controllers.h"

#include "world/actor_lists.h"

EnemyController enemyController;
TurretController turretController;
BulletController bulletController;
ExplosionController explosionController;
ItemController itemController;
GrenadeController grenadeController;

void WireControllers() {
  enemyController = {&enemyList, &turretList, &bulletList, &effectList, &player, &terrain};
  turretController = {&turretList, &enemyList, &bulletList, &grenadeList, &effectList, &player};
  bulletController = {&bulletList, &effectList, &player, &terrain};
  explosionController = {&effectList};
  itemController = {&itemList, &player};
  grenadeController = {&grenadeList, &effectList, &player};
}
