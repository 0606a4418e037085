// The stage-clear sequence: the live-enemy count, the clear counter and the
// bonus. It runs on every frame, drawn or not, so that fast forward, which
// only skips drawing, never changes a run.
#pragma once
#include <cstdint>

// clearCounter counts from the first frame the stage is found empty. Play
// goes on up to kClearPlayFrames; then the bonus screen, paid on its first
// frame; after kClearLastFrame the stage is over.
constexpr int32_t kClearPlayFrames = 200;
constexpr int32_t kClearBonusFrame = kClearPlayFrames + 1;
constexpr int32_t kClearLastFrame = 400;

// After the frame's updates: count the live enemies into enemyCount, advance
// clearCounter, and pay the bonus on the first bonus-screen frame.
void AdvanceStageClear();

// The bonus screen's two factors, as shown and as paid.
int32_t StageBonusEnergyPart();
int32_t StageBonusMultiplier();
