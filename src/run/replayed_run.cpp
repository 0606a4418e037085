/*
 * Readies the game state for a replayed run, either from given numbers or from a run file whose
 * input is first put in the replay buffer.
 */
#include "run/replayed_run.h"

#include "frame/replay.h"
#include "frame/run_file.h"
#include "world/game_state.h"

void BeginReplayedRun(int32_t difficulty, int32_t stageSelect, int32_t lank, int32_t lastFrame) {
  gs.difficulty = difficulty;
  gs.stage = stageSelect == 0 ? 1 : stageSelect;
  gs.playMode = stageSelect == 0 ? kPlayReplay : kPlaySelectReplay;
  if (stageSelect != 0) gs.selectRank = lank;
  SetReplayEnd(lastFrame);
}

void BeginReplayedRun(const RunFile& run) {
  PutRunInput(run);
  // The count of recorded input frames becomes the replay's last frame.
  BeginReplayedRun(run.difficulty, SelectStageOf(run), run.lank,
                   static_cast<int32_t>(run.input.size()));
}
