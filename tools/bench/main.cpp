// morvane-bench: plays every golden replay several times, headless, and
// prints how fast the game's logic runs alone (frames fast forward skips
// the drawing of) and with drawing into the headless kit, by replay and by
// stage, the slowest single frame and where it falls, and the peak memory.
// Then how fast each run is verified: played whole with nothing drawn, its
// best whole time over the runs (normal-easy.replay is a whole 13-stage run).
// A frame's time is its best over the runs, so a moment the machine gave to
// another process does not count as the game's.
//
// Then it times the frame in which a stage change saves the stage reached,
// in a folder it makes in the working folder, against the same frames
// without saves; and the seeks of watching the longest replay.
//
//   morvane-bench TABLE [--runs N]
#include <sys/resource.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/command_line.h"
#include "common/golden_table.h"
#include "common/replay_run.h"
#include "frame_clock.h"
#include "save_probe.h"
#include "seek_probe.h"
#include "verify_time.h"
#include "world/game_state.h"

namespace {

struct Measured {
  std::string file;
  FrameTimes logic, drawn;
  std::map<int32_t, FrameTimes> logicByStage, drawnByStage;
};

// Logic alone: fast forward over the whole run leaves seven frames in eight
// undrawn, and those are the frames counted. With drawing: every frame.
Measured Measure(const GoldenRow& row, const std::vector<unsigned char>& bytes, int runs) {
  FrameClock logic, drawn;
  for (int fast = 0; fast < 2; fast++) {
    ReplaySetup setup = row.setup;
    if (fast) ParseFastForward("all", setup);
    FrameClock& clock = fast ? logic : drawn;
    for (int r = 0; r < runs; r++) {
      clock.Start();
      PlayReplay(bytes, setup, {}, [&](int32_t frame) {
        // The first frame also holds the fresh game's set-up.
        const bool counted = frame > 1 && (fast ? gs.fastForwardPhase != 0 : true);
        clock.Tick(frame, gs.stage > 0 ? gs.stage : row.outcome.stage, counted);
      });
    }
  }
  return {row.file, logic.Total(), drawn.Total(), logic.ByStage(), drawn.ByStage()};
}

std::string Rate(double perSecond) {
  char text[32];
  std::snprintf(text, sizeof text, "%9.0f", perSecond);
  return text;
}

void PrintWorst(const char* what, const FrameTimes& t, const std::string& file) {
  std::printf("  slowest %s frame: %.3f ms, frame %d of %s (stage %d)\n", what, t.worst * 1e3,
              t.worstFrame, file.c_str(), t.worstStage);
}

// False when a run verified with nothing drawn does not come to its row.
bool PrintVerification(const std::string& table, const std::vector<GoldenRow>& rows, int runs) {
  std::printf("\n%-34s %7s %16s %10s\n", "verified, nothing drawn", "frames", "frames/s",
              "whole run");
  double seconds = 0;
  long frames = 0;
  bool all = true;
  for (const GoldenRow& row : rows) {
    std::vector<unsigned char> bytes;
    if (!ReadReplayFile(ReplayFileOf(table, row), bytes)) return false;
    const VerifyTime t = TimeVerification(row, bytes, runs);
    seconds += t.seconds;
    frames += row.outcome.frames;
    std::printf("%-34s %7d %16s %8.4f s%s\n", row.file.c_str(), row.outcome.frames,
                Rate(row.outcome.frames / t.seconds).c_str(), t.seconds,
                t.matches ? "" : "  DIFFERS from its row");
    all &= t.matches;
  }
  std::printf("%-34s %7ld %16s %8.4f s\n", "all", frames, Rate(frames / seconds).c_str(), seconds);
  return all;
}

}  // namespace

int main(int argc, char** argv) {
  std::string table;
  int runs = 3;
  for (int i = 1; i < argc; i++) {
    const std::string arg = argv[i];
    if (arg == "--runs" && i + 1 < argc) {
      if (!ParseNumber(argv[++i], 1, 1000, runs)) runs = 0;
    } else if (table.empty() && !arg.empty() && arg[0] != '-') {
      table = arg;
    } else {
      table.clear();
      break;
    }
  }
  if (table.empty() || runs < 1) {
    std::fprintf(stderr, "usage: morvane-bench TABLE [--runs N]\n");
    return 2;
  }
  std::vector<GoldenRow> rows;
  std::string error;
  if (!ReadTable(table, rows, error)) {
    std::fprintf(stderr, "morvane-bench: %s\n", error.c_str());
    return 2;
  }

  std::printf("MORVANE benchmark: %zu golden replays, each frame's best of %d runs\n\n",
              rows.size(), runs);
  std::printf("%-34s %7s %16s %16s\n", "replay", "frames", "logic frames/s", "drawn frames/s");
  std::vector<Measured> all;
  // The normal run that reaches the most stages, for the save probe; the
  // longest run, for the seeks.
  const GoldenRow* longest = nullptr;
  std::vector<unsigned char> longestBytes;
  const GoldenRow* longestRun = nullptr;
  std::vector<unsigned char> longestRunBytes;
  for (const GoldenRow& row : rows) {
    std::vector<unsigned char> bytes;
    std::string why;
    if (!ReadReplayFile(ReplayFileOf(table, row), bytes, &why)) {
      std::fprintf(stderr, "morvane-bench: cannot read %s: %s\n", row.file.c_str(), why.c_str());
      return 1;
    }
    if (row.setup.stageSelect == 0 && (!longest || row.outcome.stage > longest->outcome.stage)) {
      longest = &row;
      longestBytes = bytes;
    }
    if (!longestRun || row.outcome.frames > longestRun->outcome.frames) {
      longestRun = &row;
      longestRunBytes = bytes;
    }
    all.push_back(Measure(row, bytes, runs));
    const Measured& m = all.back();
    std::printf("%-34s %7d %16s %16s\n", row.file.c_str(), row.outcome.frames,
                Rate(m.logic.PerSecond()).c_str(), Rate(m.drawn.PerSecond()).c_str());
  }

  FrameTimes logic, drawn;
  std::map<int32_t, FrameTimes> logicByStage, drawnByStage;
  std::string worstLogicFile, worstDrawnFile;
  for (const Measured& m : all) {
    if (m.logic.worst > logic.worst) worstLogicFile = m.file;
    if (m.drawn.worst > drawn.worst) worstDrawnFile = m.file;
    logic.Merge(m.logic);
    drawn.Merge(m.drawn);
    for (const auto& [stage, t] : m.logicByStage) logicByStage[stage].Merge(t);
    for (const auto& [stage, t] : m.drawnByStage) drawnByStage[stage].Merge(t);
  }
  std::printf("\n%-6s %16s %16s\n", "stage", "logic frames/s", "drawn frames/s");
  for (const auto& [stage, t] : logicByStage)
    std::printf("%-6d %16s %16s\n", stage, Rate(t.PerSecond()).c_str(),
                Rate(drawnByStage[stage].PerSecond()).c_str());
  std::printf("%-6s %16s %16s\n", "all", Rate(logic.PerSecond()).c_str(),
              Rate(drawn.PerSecond()).c_str());
  std::printf("\n");
  PrintWorst("logic", logic, worstLogicFile);
  PrintWorst("drawn", drawn, worstDrawnFile);
  if (!PrintVerification(table, rows, runs)) return 1;
  rusage use{};
  getrusage(RUSAGE_SELF, &use);
  std::printf("  peak resident memory: %.1f MiB\n", use.ru_maxrss / 1024.0);
  if (longest && !ProbeStageChangeSaves(*longest, longestBytes, runs)) return 1;
  if (longestRun) ProbeSeeks(*longestRun, longestRunBytes, runs);
  return 0;
}
