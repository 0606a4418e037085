// Readying the game to replay a run, from the title's REPLAY, a run file or
// a tool: one rule for what a replayed run starts from.
#pragma once
#include <cstdint>

struct RunFile;

// The run the replay buffer holds: from stage 1 when `stageSelect` is 0,
// else stage select's run from that stage at that LANK. A run still going
// after `lastFrame` is abandoned there; 0 plays until the run ends.
void BeginReplayedRun(int32_t difficulty, int32_t stageSelect, int32_t lank, int32_t lastFrame);
// The run file's input put in the buffer, then as above.
void BeginReplayedRun(const RunFile& run);
