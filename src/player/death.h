#pragma once
#include <cstdint>

// The death sequence's frames; then the tank waits kRespawnDelay frames, and
// for kRespawnGrace frames no enemy may fire at it.
constexpr int32_t kDeathFrames = 120, kRespawnDelay = 60, kRespawnGrace = 240;

// The tank is lost: one life gone, rank lowered, the death sequence starts.
void LoseTank();
// One frame of the death sequence: respawn or game over at its end.
void RunDeathSequence();
