// The game's ten sound effects, each a recipe of synth voices.
#pragma once
#include <cstdint>
#include <vector>

struct EffectRecipe {
  const char* file;  // name inside the data folder
  std::vector<int16_t> (*make)();
};

// In the sound bank's order: hit, bak1, tekitama, jikitama, bak2, bak3,
// cursol, shot, gure, ext.
const std::vector<EffectRecipe>& EffectRecipes();
