/*
 * Prints one line on how the last run ended: its frames counted from kReplayStart and its score.
 * Any other result reads as abandoned.
 */
#include "shell/watched_run.h"

#include "frame/replay.h"
#include "platform/common/program_name.h"
#include "world/game_state.h"

void SayHowTheRunEnded() {
  const char* result = gs.runResult == kRunGameOver    ? "game over"
                       : gs.runResult == kRunCompleted ? "completed"
                                                       : "abandoned";
  SayLine("the run ended: %s after %d frames, score %d", result,
          static_cast<int>(gs.replayFrame - kReplayStart), static_cast<int>(gs.score));
}
