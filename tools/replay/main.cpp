// morvane-replay: plays replay files through the run loop, headless and as
// fast as the machine goes, and says what each run came to.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "common/command_line.h"
#include "common/golden_table.h"
#include "common/replay_run.h"
#include "run/state_hash.h"
#include "world/game_state.h"
#include "world/stage_data.h"

namespace {

const char kUsage[] =
    "usage: morvane-replay FILE --difficulty D [--stage-select S --lank L] [--abandon-at F]\n"
    "                      [--every N] [--fast-forward all|A-B,C-D...] [--row]\n"
    "       morvane-replay --check TABLE [--fast-forward all|A-B,C-D...]\n";

int Usage(const char* why) {
  std::fprintf(stderr, "morvane-replay: %s\n%s", why, kUsage);
  return 2;
}

// Plays and reports the speed on stderr.
ReplayOutcome Timed(const std::vector<unsigned char>& bytes, const ReplaySetup& setup,
                    const std::vector<int32_t>& checkpoints,
                    const std::function<void(int32_t)>& each = nullptr) {
  const auto start = std::chrono::steady_clock::now();
  ReplayOutcome out = PlayReplay(bytes, setup, checkpoints, each);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::fprintf(stderr, "%d frames in %.3f s: %.0f frames/s\n", out.frames, seconds,
               seconds > 0 ? out.frames / seconds : 0.0);
  return out;
}

int Check(const std::string& table, const std::string& fastForward) {
  std::vector<GoldenRow> rows;
  std::string error;
  if (!ReadTable(table, rows, error)) return Usage(error.c_str());
  int failed = 0;
  for (const GoldenRow& row : rows) {
    std::vector<unsigned char> bytes;
    std::string why;
    if (!ReadReplayFile(ReplayFileOf(table, row), bytes, &why)) {
      std::printf("MISSING %s: %s\n", row.file.c_str(), why.c_str());
      failed++;
      continue;
    }
    ReplaySetup setup = row.setup;
    if (!fastForward.empty()) ParseFastForward(fastForward, setup);
    const std::vector<std::string> wrong =
        Differences(row.outcome, Timed(bytes, setup, CheckpointFrames(row)));
    std::printf("%s %s\n", wrong.empty() ? "ok" : "MISMATCH", row.file.c_str());
    for (const std::string& w : wrong) std::printf("  %s\n", w.c_str());
    failed += wrong.empty() ? 0 : 1;
  }
  return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string file, table, fastForward;
  ReplaySetup setup;
  bool difficultyGiven = false, row = false;
  int every = 0;
  for (int i = 1; i < argc; i++) {
    const std::string arg = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : "";
    int* target = arg == "--difficulty"     ? &setup.difficulty
                  : arg == "--stage-select" ? &setup.stageSelect
                  : arg == "--lank"         ? &setup.lank
                  : arg == "--abandon-at"   ? &setup.abandonAt
                  : arg == "--every"        ? &every
                                            : nullptr;
    if (target) {
      const int highest = arg == "--difficulty"     ? kDifficultyCount - 1
                          : arg == "--stage-select" ? kStageCount
                          : arg == "--lank"         ? kMaxSelectRank
                                                    : kReplayFrameLimit;
      if (!ParseNumber(value, arg == "--stage-select" ? 1 : 0, highest, *target))
        return Usage(("bad value for " + arg).c_str());
      difficultyGiven |= arg == "--difficulty";
      i++;
    } else if (arg == "--fast-forward") {
      fastForward = value;
      if (!ParseFastForward(fastForward, setup)) return Usage("bad fast-forward pattern");
      i++;
    } else if (arg == "--check") {
      table = value;
      i++;
    } else if (arg == "--row") {
      row = true;
    } else if (!arg.empty() && arg[0] != '-' && file.empty()) {
      file = arg;
    } else {
      return Usage(("unknown argument " + arg).c_str());
    }
  }
  if (!table.empty()) return file.empty() ? Check(table, fastForward) : Usage("FILE with --check");
  if (file.empty() || !difficultyGiven) return Usage("FILE and --difficulty are needed");

  std::vector<unsigned char> bytes;
  std::string why;
  if (!ReadReplayFile(file, bytes, &why))
    return Usage(("cannot open " + file + ": " + why).c_str());
  const std::vector<int32_t> checkpoints =
      row ? CheckpointFrames(kReplayFrameLimit, kCheckpointStep) : std::vector<int32_t>();
  const ReplayOutcome out = Timed(bytes, setup, checkpoints, [every](int32_t frame) {
    if (every > 0 && frame % every == 0)
      std::printf("frame %d hash %s\n", frame, HashText(StateHash()).c_str());
  });
  if (row) {
    GoldenRow golden{file.substr(file.find_last_of('/') + 1), setup, out};
    golden.setup.fastForward.clear();
    std::printf("%s\n", FormatRow(golden).c_str());
    return 0;
  }
  std::printf("frames %d\nstage %d\nscore %d\nresult %d\nlives %d\nhash %s\n", out.frames,
              out.stage, out.score, out.runResult, out.lives, HashText(out.hash).c_str());
  return 0;
}
