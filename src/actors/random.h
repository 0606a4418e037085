// The only random source in play; the order of draws is part of a replay.
#pragma once
#include <cstdint>

// Every run starts the generator from this seed: replays hold only input,
// so they play back only from the seed they were recorded with.
constexpr uint32_t kRunSeed = 1;

void SeedRandom(uint32_t seed);
// Seeds for a run; the program and every tool that plays runs call it.
void SeedRunRandom();
int32_t NextRandom();   // 0..32767
uint32_t RandomSeed();  // the generator's state, for the state hash
// Puts back a state RandomSeed gave, as a replay played again from its start
// needs it.
void RestoreRandom(uint32_t state);
