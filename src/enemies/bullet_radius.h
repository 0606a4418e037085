// How big each type of enemy bullet is to hit, whole pixels; the bullet
// pass moves these types only.
#pragma once
#include <cstdint>

inline constexpr int32_t kBulletRadius[] = {3, 3, 4, 5, 3, 10, 10};
constexpr int32_t kBulletTypes = sizeof kBulletRadius / sizeof kBulletRadius[0];
