/*
 * Plays replays through the game's own run loop on the headless kit. PlayReplay resets to a fresh
 * game, loads the bytes and starts a replayed run, then hooks each run frame to track the highest
 * stage, take checkpoint hashes and set the Q key for the next frame. Once RunGame returns, it
 * restores drawing, watching and the frame hook and sums up the run. The remaining functions read
 * replay files, parse fast-forward ranges and convert between run files and replay setups.
 */
#include "common/replay_run.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <sstream>

#include "actors/random.h"
#include "common/fresh_game.h"
#include "frame/replay.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "render/draw_frame.h"
#include "run/replayed_run.h"
#include "run/run_game.h"
#include "run/state_hash.h"
#include "saves/saved_files.h"
#include "world/actor_lists.h"
#include "world/game_state.h"

namespace {

// An undrawn setup plays every frame as fast forward. Otherwise Q is held only inside a range,
// both ends included.
bool Fast(const ReplaySetup& setup, int32_t frame) {
  if (!setup.drawn) return true;
  for (const auto& [first, last] : setup.fastForward)
    if (first <= frame && frame <= last) return true;
  return false;
}

}  // namespace

bool ReadReplayFile(const std::string& path, std::vector<unsigned char>& bytes, std::string* why) {
  ClearReplay();
  if (!LoadReplayFrom(path.c_str(), why)) return false;
  bytes = ReplayFileBytes();
  return true;
}

bool ParseFastForward(const std::string& text, ReplaySetup& setup) {
  setup.fastForward.clear();
  if (text == "all") {
    // One range covering every run frame from 1.
    setup.fastForward.push_back({1, INT32_MAX});
    return true;
  }
  std::stringstream in(text);
  std::string range;
  while (std::getline(in, range, ',')) {
    int32_t first = 0, last = 0;
    char tail = 0;
    // "100-400" makes two conversions and passes. "100-400x" makes three and "400-100" has last <
    // first, so both fail. An empty text yields no ranges and returns false.
    if (std::sscanf(range.c_str(), "%" SCNd32 "-%" SCNd32 "%c", &first, &last, &tail) != 2 ||
        first < 1 || last < first)
      return false;
    setup.fastForward.push_back({first, last});
  }
  return !setup.fastForward.empty();
}

ReplayOutcome PlayReplay(const std::vector<unsigned char>& replay, const ReplaySetup& setup,
                         const std::vector<int32_t>& checkpoints,
                         const std::function<void(int32_t frame)>& each,
                         const std::function<void()>& ready) {
  FreshGame();
  ReplayOutcome out;
  // Everything but fast forward as the game itself replays a run.
  PutReplay(replay);
  BeginReplayedRun(setup.difficulty, setup.stageSelect, setup.lank, setup.abandonAt);
  // Q for frame 1 is set before the run starts. The frame hook then sets it for frame + 1, so the
  // key is always one frame ahead.
  headless::SetKey(kKeyQ, Fast(setup, 1));
  size_t next = 0;
  WatchRunFrames([&]() {
    const int32_t frame = gs.replayFrame - kReplayStart;
    out.stage = std::max(out.stage, gs.stage);
    while (next < checkpoints.size() && checkpoints[next] < frame) next++;
    if (next < checkpoints.size() && checkpoints[next] == frame)
      out.checkpoints.push_back({frame, StateHash()});
    if (each) each(frame);
    headless::SetKey(kKeyQ, Fast(setup, frame + 1));
  });
  if (ready) ready();
  SeedRunRandom();
  DrawFrames(setup.drawn);
  // Nothing undrawn is watched: no theatre, and so no pass to find the stages.
  WatchReplays(setup.drawn);
  RunGame();
  // Put back to the values ResetGame sets, so later calls start alike.
  WatchReplays(true);
  DrawFrames(true);
  WatchRunFrames(nullptr);
  out.frames = gs.replayFrame - kReplayStart;
  out.score = gs.score;
  out.lives = player.rec.lives();
  out.runResult = gs.runResult;
  out.hash = StateHash();
  return out;
}

std::string HashText(uint64_t hash) {
  char text[17];
  // 16 zero-padded lowercase hex digits, the width ToHash requires: 0x1a gives "000000000000001a".
  std::snprintf(text, sizeof text, "%016" PRIx64, hash);
  return text;
}

ReplaySetup SetupOfRunFile(const RunFile& run) {
  ReplaySetup setup;
  setup.difficulty = run.difficulty;
  setup.stageSelect = SelectStageOf(run);
  // A run from the start holds LANK 0: ParseRunFile refuses any other.
  setup.lank = run.lank;
  setup.abandonAt = static_cast<int32_t>(run.input.size());
  return setup;
}

RunFile RunFileOf(const std::vector<unsigned char>& replay, const ReplaySetup& setup,
                  int32_t frames) {
  RunFile run;
  run.difficulty = setup.difficulty;
  // stageSelect 0 means a run from the start, at stage 1 with lank 0.
  run.mode = setup.stageSelect == 0 ? kRunFromStart : kRunStageSelect;
  run.stage = setup.stageSelect == 0 ? 1 : setup.stageSelect;
  run.lank = setup.stageSelect == 0 ? 0 : setup.lank;
  run.input = RunInputOfReplay(replay, frames);
  return run;
}
