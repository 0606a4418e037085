// The soak's ways of playing: each style makes a source of pad bits, asked
// once per frame of a run. A style may read the game but never change it.
// A new style is one more row of the table in input_styles.cpp; the mix
// style takes it up too.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "soak_random.h"

using PadSource = std::function<int()>;

struct InputStyle {
  const char* name;
  // A fresh source for one case; `seed` is the case's own.
  PadSource (*make)(uint64_t seed);
};

int InputStyleCount();
const InputStyle& InputStyleAt(int index);
// The index of the style called `name`, or -1.
int FindInputStyle(const std::string& name);

// Stretches of fast forward: whether Q is held on each following frame.
class FastForwardStretches {
 public:
  explicit FastForwardStretches(uint64_t seed);
  bool Next();

 private:
  SoakRandom r_;
  int share_;  // percent of the stretches held
  bool held_ = false;
  int left_ = 0;
};
