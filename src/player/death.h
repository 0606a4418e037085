#pragma once
#include <cstdint>

// A lost tank burns for this many frames; one that comes back waits the
// start delay, then is spared new enemy fire for the grace.
constexpr int32_t kDeathFrames = 120;
constexpr int32_t kStartDelayFrames = 60;
constexpr int32_t kRespawnGraceFrames = 240;

// The tank is lost: one life gone, rank lowered, the death sequence starts.
void LoseTank();
// One frame of the death sequence: respawn or game over at its end.
void RunDeathSequence();
