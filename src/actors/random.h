// The only random source in play; the order of draws is part of a replay.
#pragma once
#include <cstdint>

void SeedRandom(uint32_t seed);
int32_t NextRandom();  // 0..32767
uint32_t RandomSeed();  // the generator's state, for the state hash
