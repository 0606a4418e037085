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
#include "run/run_game.h"
#include "run/state_hash.h"
#include "saves/saved_files.h"
#include "world/actor_lists.h"
#include "world/game_state.h"

namespace {

bool Fast(const ReplaySetup& setup, int32_t frame) {
  for (const auto& [first, last] : setup.fastForward)
    if (first <= frame && frame <= last) return true;
  return false;
}

int ByteAt(const std::vector<unsigned char>& replay, int32_t index) {
  return index >= 0 && index < static_cast<int32_t>(replay.size()) ? replay[index] : 0;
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
    setup.fastForward.push_back({1, INT32_MAX});
    return true;
  }
  std::stringstream in(text);
  std::string range;
  while (std::getline(in, range, ',')) {
    int32_t first = 0, last = 0;
    char tail = 0;
    if (std::sscanf(range.c_str(), "%" SCNd32 "-%" SCNd32 "%c", &first, &last, &tail) != 2 ||
        first < 1 || last < first)
      return false;
    setup.fastForward.push_back({first, last});
  }
  return !setup.fastForward.empty();
}

ReplayOutcome PlayReplay(const std::vector<unsigned char>& replay, const ReplaySetup& setup,
                         const std::vector<int32_t>& checkpoints,
                         const std::function<void(int32_t frame)>& each) {
  FreshGame();
  gs.difficulty = setup.difficulty;
  ReplayOutcome out;
  if (setup.stageSelect == 0) {
    // As the title menu's REPLAY: the buffer is the input.
    PutReplay(replay);
    gs.stage = 1;
    gs.playMode = kPlayReplay;
  } else {
    // Stage select reads the pad; the pad plays the recorded bytes back.
    gs.stage = setup.stageSelect;
    gs.playMode = kPlayStageSelect;
    gs.selectRank = setup.lank;
    headless::SetPad(ByteAt(replay, kReplayStart + 1));
  }
  headless::SetKey(kKeyQ, Fast(setup, 1));
  headless::SetKey(kKeySpace, setup.abandonAt == 1);
  size_t next = 0;
  WatchRunFrames([&]() {
    const int32_t frame = gs.replayFrame - kReplayStart;
    out.stage = std::max(out.stage, gs.stage);
    while (next < checkpoints.size() && checkpoints[next] < frame) next++;
    if (next < checkpoints.size() && checkpoints[next] == frame)
      out.checkpoints.push_back({frame, StateHash()});
    if (each) each(frame);
    if (setup.stageSelect != 0) headless::SetPad(ByteAt(replay, gs.replayFrame + 1));
    headless::SetKey(kKeyQ, Fast(setup, frame + 1));
    const int32_t last = setup.abandonAt > 0 ? setup.abandonAt : kReplayFrameLimit;
    headless::SetKey(kKeySpace, frame + 1 >= last);
  });
  SeedRunRandom();
  RunGame();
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
  std::snprintf(text, sizeof text, "%016" PRIx64, hash);
  return text;
}
