// One number for everything a replay must reproduce: the run's variables, the
// tank, every actor list in order, the shot table, the terrain and the random
// generator. Two runs that agree on it every frame are the same run. What it
// reads of each record, and what it leaves out, is in run/state_hash_fields.h.
#pragma once
#include <cstdint>

uint64_t StateHash();
