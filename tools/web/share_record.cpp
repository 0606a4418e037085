// What the page asks the game to offer "share this run" after a record
// (tools/web/shell.html): whether a run has just set one, and that run as a
// run file under the name the player gives. The page asks only inside the
// game's own frame, and the game's logic is read, never changed. The run is
// kept when it is seen, since the next run writes over the replay buffer.
#include <emscripten.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "frame/replay.h"
#include "frame/run_file.h"
#include "world/game_state.h"

namespace {

// Each difficulty's record as the page last saw it: GameMain raises one only
// when a run beats it, and only then is the run saved as the record.
int32_t seenRecord[kDifficultyCount] = {};
RunFile record;
bool haveRecord = false;

bool RunJustEnded() {
  return gs.playMode == kPlayNormal &&
         (gs.runResult == kRunGameOver || gs.runResult == kRunCompleted);
}

}  // namespace

extern "C" {

// "" until a run sets a new record; then, once, what the page shows of it:
// {"difficulty":D,"score":S,"frames":F}, and "why" when it cannot be shared.
EMSCRIPTEN_KEEPALIVE const char* MorvaneNewRecord() {
  static std::string said;
  said.clear();
  const int32_t d = gs.difficulty;
  const bool raised = RunJustEnded() && d >= 0 && d < kDifficultyCount &&
                      gs.score == gs.hiScore[d] && gs.hiScore[d] > seenRecord[d];
  std::copy(std::begin(gs.hiScore), std::end(gs.hiScore), std::begin(seenRecord));
  if (!raised) return said.c_str();
  const int32_t frames = gs.replayFrame - kReplayStart;
  said = "{\"difficulty\":" + std::to_string(d) + ",\"score\":" + std::to_string(gs.score) +
         ",\"frames\":" + std::to_string(frames);
  haveRecord = frames >= 1 && frames <= kRunFileMaxFrames;
  if (haveRecord) {
    record = RunFile{};
    record.difficulty = d;
    record.input = RunInputOfReplay(ReplayFileBytes(), frames);
  } else {
    said += ",\"why\":\"the run is longer than a run file holds\"";
  }
  said += "}";
  return said.c_str();
}

// The last record's run file, named `name` (cleaned by the game's rule), at
// `path`: its size in bytes, or 0 when there is no record to share.
EMSCRIPTEN_KEEPALIVE int MorvaneWriteRecordRun(const char* name, const char* path) {
  if (!haveRecord) return 0;
  record.name = name;
  const std::vector<unsigned char> bytes = RunFileBytes(record);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return out ? static_cast<int>(bytes.size()) : 0;
}

}  // extern "C"
