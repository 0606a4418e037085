// Plays one soak case on the headless kit, through the real run loop or the
// whole program from its title menu, and checks the game after every frame.
#pragma once
#include <cstdint>
#include <string>

#include "invariants.h"
#include "soak_case.h"

struct SoakOptions {
  uint64_t seed = 1;
  int32_t runFrames = 40000;  // a run still going after this many frames is abandoned
  std::string dataFolder;
};

struct CaseResult {
  int64_t runFrames = 0;     // frames of runs
  int64_t screenFrames = 0;  // frames of the menu and the result screens
  int runs = 0;
  // Runs that ended in game over, completed, and were left with Space or Esc.
  int gameOvers = 0, completions = 0, abandoned = 0;
  int stagesCleared = 0;
  bool quitInRun = false;  // a session the player ended with Esc in a run
  int32_t highestStage = 0;
  ListSizes peak;
  // The game's state hash at the end of every run, folded in order: two
  // builds that play a case alike print the same.
  uint64_t hash = 0;
  std::string failure;   // "" when the case ran clean
  int64_t failedAt = 0;  // the case's frame, runs and screens counted together
  std::string where;     // the run and its frame, or the menu
};

// One more hash into a running one, order mattering.
uint64_t FoldHash(uint64_t into, uint64_t hash);

CaseResult PlayCase(const SoakCase& c, const SoakOptions& options);

// Writes the case being played and its frame to stderr; safe in a signal
// handler, for a crash or a sanitizer's report to say how to repeat it.
void ReportLiveCase();
