// The soak's own random numbers: its input never draws from the game's
// generator or reads a clock, so a seed alone repeats a case exactly.
#pragma once
#include <cstdint>

class SoakRandom {
 public:
  explicit SoakRandom(uint64_t seed) : state_(seed) {}

  // SplitMix64.
  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // 0..n-1 for n > 0.
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }
  // lowest..highest, both included.
  int Between(int lowest, int highest) { return lowest + Below(highest - lowest + 1); }
  // True once in `n` on average.
  bool OneIn(int n) { return Below(n) == 0; }

 private:
  uint64_t state_;
};

// A seed for part `part` of the run seeded with `seed`, unrelated to its neighbours.
inline uint64_t MixSeed(uint64_t seed, uint64_t part) {
  SoakRandom r(seed ^ (part * 0xD1B54A32D192ED03ull));
  r.Next();
  return r.Next();
}
