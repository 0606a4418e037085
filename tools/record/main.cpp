// morvane-record: plays one run through the whole program on the headless
// kit (title menu, run, result screen), by the autopilot or a scripted
// player, and keeps the replay the program recorded. It then plays that file
// back through the replay runner, checks it against the live run, and prints
// the file's row for the golden-replay table.
//
//   morvane-record OUT --difficulty D [--stage-select S --lank L]
//                  [--scripted] [--max-frames N]
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bot/bot.h"
#include "common/command_line.h"
#include "common/fresh_game.h"
#include "common/golden_table.h"
#include "frame/replay.h"
#include "menu_script.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "run/run_game.h"
#include "run/state_hash.h"
#include "saves/save_folder.h"
#include "saves/saved_files.h"
#include "shell/program.h"
#include "world/game_state.h"
#include "world/stage_data.h"

namespace fs = std::filesystem;

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: morvane-record OUT --difficulty D [--stage-select S --lank L]\n"
               "                      [--scripted] [--max-frames N]\n");
  return 2;
}

// A busy scripted player: a new direction every 40 frames, firing most of
// the time, charging the bomb now and then.
int ScriptedPad(int32_t frame) {
  const int directions[] = {kPadUp, kPadLeft | kPadUp, kPadRight, 0, kPadDown, kPadLeft};
  const int32_t phase = frame / 40;
  return directions[phase % 6] | (phase % 5 != 4 ? kPadFire : 0) |
         (phase % 7 == 3 ? kPadSpecial : 0);
}

struct Live {
  std::map<int32_t, uint64_t> checkpoints;
  int32_t frames = 0;
};

// The program from start-up to exit, with the saved files in `saves`.
Live PlayProgram(const ReplaySetup& setup, bool scripted, const std::string& saves) {
  FreshGame();
  SetSaveFolder(saves);  // the program's own replay file is the point
  const std::vector<int> menu =
      MenuScript(setup.difficulty, setup.stageSelect, setup.lank, !AnySavedFiles());
  Live live;
  bool runOver = false;
  bot::Bot pilot;
  headless::SetPad(0);
  // Input goes in at the frame end, as a player's would: the menu's script,
  // then the run's player for its next frame.
  headless::OnFlip([&](long flips) {
    const int32_t frame = gs.replayFrame - kReplayStart;
    if (frame > 0 && !runOver)
      headless::SetPad(scripted ? ScriptedPad(frame + 1) : pilot.NextInput());
    else
      headless::SetPad(flips < static_cast<long>(menu.size()) ? menu[flips] : 0);
  });
  WatchRunFrames([&]() {
    const int32_t frame = gs.replayFrame - kReplayStart;
    live.frames = frame;
    if (frame % kCheckpointStep == 0) live.checkpoints[frame] = StateHash();
    if (setup.abandonAt > 0 && frame + 1 >= setup.abandonAt) headless::SetKey(kKeySpace, true);
    // Once the run is over, Esc ends the program after the result screen.
    runOver = gs.stage == 0;
    if (runOver) headless::SetKey(kKeyEsc, true);
  });
  GameMain();
  WatchRunFrames(nullptr);
  headless::OnFlip(nullptr);
  return live;
}

}  // namespace

int main(int argc, char** argv) {
  std::string out;
  ReplaySetup setup;
  bool scripted = false, difficultyGiven = false;
  for (int i = 1; i < argc; i++) {
    const std::string arg = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : "";
    bool ok = true;
    if (arg == "--difficulty") {
      ok = difficultyGiven = ParseNumber(value, 0, kDifficultyCount - 1, setup.difficulty);
      i++;
    } else if (arg == "--stage-select") {
      ok = ParseNumber(value, 1, kStageCount, setup.stageSelect);
      i++;
    } else if (arg == "--lank") {
      ok = ParseNumber(value, 0, kMaxSelectRank, setup.lank);
      i++;
    } else if (arg == "--max-frames") {
      ok = ParseNumber(value, 1, kReplayBytes - kReplayStart - 1, setup.abandonAt);
      i++;
    } else if (arg == "--scripted") {
      scripted = true;
    } else if (out.empty() && !arg.empty() && arg[0] != '-') {
      out = arg;
    } else {
      ok = false;
    }
    if (!ok) return Usage();
  }
  if (out.empty() || !difficultyGiven) return Usage();

  char pattern[] = "/tmp/morvane-record-XXXXXX";
  if (!mkdtemp(pattern)) {
    std::perror("morvane-record: mkdtemp");
    return 1;
  }
  const std::string saves = pattern;
  // Stage select offers only stages already reached.
  if (setup.stageSelect > 0) {
    FILE* f =
        std::fopen((saves + "/start" + std::to_string(setup.difficulty) + ".dat").c_str(), "w");
    if (f) {
      std::fprintf(f, "%d\n", kStageCount);
      std::fclose(f);
    }
  }
  const Live live = PlayProgram(setup, scripted, saves);
  const ReplayOutcome liveEnd{live.frames, 0, gs.score, 0, gs.runResult, 0, {}};

  // A new best of normal play is saved by the program itself; other runs'
  // input is written the same way from the buffer the run recorded.
  const fs::path best = fs::path(saves) / ("replay" + std::to_string(setup.difficulty) + ".dat");
  bool kept = false;
  if (setup.stageSelect == 0 && fs::exists(best)) {
    std::error_code error;
    kept = fs::copy_file(best, out, fs::copy_options::overwrite_existing, error);
  } else {
    kept = SaveReplayTo(out.c_str());
  }
  fs::remove_all(saves);
  if (!kept) {
    std::fprintf(stderr, "morvane-record: could not write %s\n", out.c_str());
    return 1;
  }

  // The file, played back as the golden test will play it.
  std::vector<unsigned char> bytes;
  ReadReplayFile(out, bytes);
  std::vector<int32_t> frames;
  for (const auto& [frame, hash] : live.checkpoints) frames.push_back(frame);
  GoldenRow row{fs::path(out).filename().string(), setup, PlayReplay(bytes, setup, frames)};
  std::vector<std::string> wrong;
  if (row.outcome.frames != liveEnd.frames || row.outcome.score != liveEnd.score ||
      row.outcome.runResult != liveEnd.runResult)
    wrong.push_back("the replay ends otherwise than the live run");
  for (const auto& [frame, hash] : row.outcome.checkpoints)
    if (live.checkpoints.at(frame) != hash)
      wrong.push_back("parts at frame " + std::to_string(frame));
  for (const std::string& w : wrong) std::fprintf(stderr, "morvane-record: %s\n", w.c_str());
  std::printf("%s\n", FormatRow(row).c_str());
  return wrong.empty() ? 0 : 1;
}
