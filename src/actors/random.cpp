/*
 * A linear congruential generator whose one word is its whole state; SeedRandom discards a draw,
 * RestoreRandom does not.
 */
#include "actors/random.h"

namespace {
uint32_t seed = 1;
}

void SeedRandom(uint32_t s) {
  seed = s;
  NextRandom();
}

void SeedRunRandom() { SeedRandom(kRunSeed); }

int32_t NextRandom() {
  seed = seed * 22695477u + 1u;
  return static_cast<int32_t>((seed >> 16) & 0x7FFF);
}

uint32_t RandomSeed() { return seed; }

void RestoreRandom(uint32_t state) { seed = state; }
