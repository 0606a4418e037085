// The turrets each enemy kind carries, in the order it mounts them at its
// set-up: side and forward along the hull's heading, whole pixels. An aimed
// turret starts pointing at the player, the others at heading 0.
#pragma once
#include <cstdint>

#include "enemies/controllers.h"
#include "world/chara.h"

struct TurretMount {
  int32_t kind, turret, side, forward;
  bool aimed;
};

inline constexpr TurretMount kTurretMounts[] = {
    {3, 1, 0, -4, true},     {8, 6, 0, 0, true},     {11, 7, 0, -22, true},
    {11, 8, 0, 24, true},    {4, 2, 0, 16, true},    {7, 3, -31, -40, false},
    {7, 4, 31, -40, false},  {7, 5, 0, 15, true},    {12, 9, 0, -40, true},
    {12, 12, -26, 43, true}, {12, 12, 26, 43, true}, {16, 7, -77, -50, true},
    {16, 8, -77, 39, true},  {16, 7, 77, -50, true}, {16, 8, 77, 39, true},
    {16, 10, 0, -16, true},
};

// Mounts the turrets of e's kind on e.
void MountTurrets(const EnemyController& c, CharaNode* e);
