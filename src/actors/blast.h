// A blast, the bomb's or a grenade's, grows by steps from the first to the
// last; each step widens what it hits by 4.5 pixels.
#pragma once
#include <cstdint>

constexpr int32_t kBlastFirstStep = 5, kBlastLastStep = 20;

constexpr int32_t BlastRadius(int32_t step) { return step * 45 / 10; }
