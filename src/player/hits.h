#pragma once
#include <cstdint>

#include "world/chara.h"

// A player projectile at (px, py) strikes enemy e for `damage` hit points.
void ApplyHit(CharaNode* e, int32_t px, int32_t py, int32_t damage);
// Enemy e is touched by a projectile at (px, py) reaching `reachW` pixels
// round a circle-shaped enemy and `boxReach` round a box-shaped one.
bool Touches(const CharaNode* e, int32_t px, int32_t py, int32_t reachW, int32_t boxReach);
