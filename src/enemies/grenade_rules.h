// A grenade flies as far as the tank stood at its launch, within these
// bounds (whole pixels), and its blast burns for this many frames.
#pragma once
#include <cstdint>

constexpr int32_t kGrenadeShortest = 90, kGrenadeLongest = 360;
constexpr int32_t kGrenadeBlastFrames = 50;
