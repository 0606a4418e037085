// morvane-botplay: plays one run with the autopilot, headless, and prints
// each stage it played: whether it was cleared, the frames it took, the score
// at its end and the tanks left.
//
//   morvane-botplay [--difficulty D] [--stage-select S --lank L] [--stages N]
//                   [--max-frames N] [--save-replay FILE]
#include <cstdio>
#include <ctime>
#include <string>

#include "assets/title_layout.h"
#include "bot/bot_run.h"
#include "common/command_line.h"
#include "saves/saved_files.h"
#include "world/game_state.h"
#include "world/stage_data.h"

namespace {

const char* const kResults[3] = {"abandoned", "game over", "completed"};

int Usage() {
  std::fprintf(stderr,
               "usage: morvane-botplay [--difficulty 0..3] [--stage-select S --lank L]\n"
               "                       [--stages N] [--max-frames N] [--save-replay FILE]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  BotRunOptions options;
  std::string replayPath;
  bool lankGiven = false;
  for (int i = 1; i < argc; i++) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) return Usage();
    const char* value = argv[++i];
    bool ok = true;
    if (arg == "--difficulty") {
      ok = ParseNumber(value, 0, kDifficultyCount - 1, options.difficulty);
    } else if (arg == "--stage-select") {
      ok = options.stageSelect = ParseNumber(value, 1, kStageCount, options.stage);
    } else if (arg == "--lank") {
      ok = lankGiven = ParseNumber(value, 0, kMaxSelectRank, options.lank);
    } else if (arg == "--stages") {
      ok = ParseNumber(value, 1, kStageCount, options.stages);
    } else if (arg == "--max-frames") {
      ok = ParseNumber(value, 1, 100000000, options.maxFrames);
    } else if (arg == "--save-replay") {
      replayPath = value;
    } else {
      ok = false;
    }
    if (!ok) return Usage();
  }
  if (lankGiven && !options.stageSelect) return Usage();

  // Processor time, so that a busy machine does not make the game look slow.
  const std::clock_t start = std::clock();
  const BotRunResult run = PlayBotRun(options);
  const std::clock_t end = std::clock();

  std::printf("%s, %s from stage %d", kDifficultyNames[options.difficulty],
              options.stageSelect ? "stage select" : "normal play", options.stage);
  if (options.stageSelect) std::printf(", LANK %d", options.lank);
  std::printf("\n\n| stage | cleared | frames | score | lives |\n|---|---|---|---|---|\n");
  for (const StageResult& s : run.stages)
    std::printf("| %d | %s | %ld | %d | %d |\n", s.stage, s.cleared ? "yes" : "no", s.frames,
                s.score, s.lives);
  const double seconds = static_cast<double>(end - start) / CLOCKS_PER_SEC;
  std::printf("\nrun %s after %ld frames; %.0f frames per second of processor time\n",
              run.runResult >= kRunAbandoned && run.runResult <= kRunCompleted
                  ? kResults[run.runResult]
                  : "ended",
              run.frames, seconds > 0 ? run.frames / seconds : 0.0);

  // A failed write has said why on stderr.
  if (!replayPath.empty() && !SaveReplayTo(replayPath.c_str())) return 1;
  return 0;
}
