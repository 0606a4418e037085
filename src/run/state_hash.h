// One number for everything a replay must reproduce: the run's variables, the
// tank, every actor list in order, the shot table, the terrain and the random
// generator. Two runs that agree on it every frame are the same run.
#pragma once
#include <cstdint>

uint64_t StateHash();
