// Whole runs played by the autopilot through the real run loop on the
// headless kit, with what became of each stage.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "world/game_state.h"

struct BotRunOptions {
  int32_t difficulty = kEasy;
  int32_t stage = 1;         // first stage
  bool stageSelect = false;  // stage-select play from `stage`, else normal play
  int32_t lank = 0;          // stage select: rank is 2 * lank at every stage start
  long maxFrames = 0;        // abandon with Space after this many frames; 0 never
  int32_t stages = 0;        // abandon once this many stages were played; 0 never
};

struct StageResult {
  int32_t stage = 0;
  bool cleared = false;
  long frames = 0;    // frames of play until the stage was empty, or until the run ended
  int32_t score = 0;  // at the end of the stage, bonus included
  int32_t lives = 0;  // tanks left at its end
  int32_t tanksLost = 0;
};

struct BotRunResult {
  std::vector<StageResult> stages;
  int32_t runResult = kRunAbandoned;
  long frames = 0;  // frames drawn in the whole run
};

// Starts the game afresh (as a new program would be), plays one run and
// returns it; the game's globals, the replay buffer included, hold the run
// afterwards. Saved files go to the working folder. `each` runs after every
// frame, after the autopilot chose the next input.
BotRunResult PlayBotRun(const BotRunOptions& options,
                        std::function<void(long frame)> each = nullptr);
