// The stage-clear sequence: the live-enemy count, the clear counter and the
// bonus. It runs on every frame, drawn or not, so that fast forward, which
// only skips drawing, never changes a run.
#pragma once
#include <cstdint>

// Once the stage is clear the counter climbs a frame at a time: the bonus
// screen shows past the first count, and the stage ends past the second.
constexpr int32_t kClearBonusAt = 200;
constexpr int32_t kClearEndAt = 400;

// After the frame's updates: count the live enemies into enemyCount, advance
// clearCounter, and pay the bonus on the first bonus-screen frame.
void AdvanceStageClear();

// The bonus screen's two factors, as shown and as paid.
int32_t StageBonusEnergyPart();
int32_t StageBonusMultiplier();
