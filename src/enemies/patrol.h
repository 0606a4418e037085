// The back-and-forth patrol of kinds 15 and 16 along their placement heading.
#pragma once
#include <cstdint>

#include "enemies/controllers.h"
#include "world/chara.h"

// Muzzle offsets of kinds 15 and 16 are always taken along this heading:
// sideways is +x on screen, forward +y.
constexpr int32_t kScreenAxes = 256;

// Standing until stage frame 150, then along the heading, turning back at
// every undone move.
void Patrol(const EnemyController& c, CharaNode* e);
