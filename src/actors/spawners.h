// Every actor enters play through one of these. Each makes a zeroed node in
// state kStateNew, fills what its kind needs and appends it at the list's tail.
#pragma once
#include <cstdint>

#include "world/chara.h"

// Applies the level from `rank` to the row's upgrade; kind 0 makes nothing.
void SpawnEnemy(int32_t type, cChara* list, int32_t x, int32_t y, int32_t angle,
                int32_t upgradeLevel, int32_t upgradeType);
// side and forward are the mount offsets in pixels along the parent's heading.
void SpawnTurret(int32_t type, cChara* list, int32_t side, int32_t forward, int32_t angle,
                 CharaNode* parent);
// Speed scaled by difficulty; refused early in a stage, during the respawn
// grace and outside -64..544 px of the play field.
void SpawnBullet(cChara* list, int32_t x, int32_t y, int32_t speed, int32_t angle, int32_t type,
                 int32_t delay);
// Speed as given, refused only during the respawn grace and off the field.
void SpawnBulletUnscaled(cChara* list, int32_t x, int32_t y, int32_t speed, int32_t angle,
                         int32_t type, int32_t delay);
// As SpawnBullet with a border of -128..608 px.
void SpawnGrenade(cChara* list, int32_t x, int32_t y, int32_t speed, int32_t angle, int32_t type,
                  int32_t delay);
// A ring of ringCount particles, then debrisCount random pieces at the centre.
void SpawnExplosion(cChara* list, int32_t x, int32_t y, int32_t ringCount, int32_t ringSpeed,
                    int32_t delayStep, int32_t type, int32_t debrisCount);
// Four random sparks thrown sideways or downwards.
void SpawnSparks(cChara* list, int32_t x, int32_t y);
