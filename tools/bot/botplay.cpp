// morvane-botplay: plays one run with the autopilot, headless, and prints
// each stage it played: whether it was cleared, the frames it took, the score
// at its end and the tanks left.
//
//   morvane-botplay [--difficulty D] [--stage-select S --lank L] [--stages N]
//                   [--max-frames N] [--save-replay FILE]
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "bot/bot_run.h"
#include "run/game_state.h"

namespace {

const char* const kDifficulties[4] = {"EASY", "NORMAL", "HARD", "INSANE"};
const char* const kResults[3] = {"abandoned", "game over", "completed"};

int Usage() {
  std::fprintf(stderr,
               "usage: morvane-botplay [--difficulty 0..3] [--stage-select S --lank L]\n"
               "                       [--stages N] [--max-frames N] [--save-replay FILE]\n");
  return 2;
}

bool Number(const char* text, long lo, long hi, long& out) {
  char* end = nullptr;
  out = std::strtol(text, &end, 10);
  return end != text && *end == '\0' && out >= lo && out <= hi;
}

bool WriteReplay(const std::string& path) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(gs.ReplayBuffer), kReplayBytes);
  return static_cast<bool>(out);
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
    long n = 0;
    if (arg == "--difficulty" && Number(value, 0, 3, n)) {
      options.difficulty = n;
    } else if (arg == "--stage-select" && Number(value, 1, 13, n)) {
      options.stageSelect = true;
      options.stage = n;
    } else if (arg == "--lank" && Number(value, 0, 100, n)) {
      options.lank = n;
      lankGiven = true;
    } else if (arg == "--stages" && Number(value, 1, 13, n)) {
      options.stages = n;
    } else if (arg == "--max-frames" && Number(value, 1, 100000000, n)) {
      options.maxFrames = n;
    } else if (arg == "--save-replay") {
      replayPath = value;
    } else {
      return Usage();
    }
  }
  if (lankGiven && !options.stageSelect) return Usage();

  // Reaching a stage saves it to the working folder: play in a folder of our own.
  const std::filesystem::path home = std::filesystem::current_path();
  char pattern[] = "/tmp/morvane-botplay-XXXXXX";
  if (!mkdtemp(pattern)) {
    std::perror("morvane-botplay: mkdtemp");
    return 1;
  }
  const std::filesystem::path work = pattern;
  std::filesystem::current_path(work);
  // Processor time, so that a busy machine does not make the game look slow.
  const std::clock_t start = std::clock();
  const BotRunResult run = PlayBotRun(options);
  const std::clock_t end = std::clock();
  std::filesystem::current_path(home);
  std::error_code ignored;
  std::filesystem::remove_all(work, ignored);

  std::printf("%s, %s from stage %d", kDifficulties[options.difficulty],
              options.stageSelect ? "stage select" : "normal play", options.stage);
  if (options.stageSelect) std::printf(", LANK %d", options.lank);
  std::printf("\n\n| stage | cleared | frames | score | lives |\n|---|---|---|---|---|\n");
  for (const StageResult& s : run.stages)
    std::printf("| %d | %s | %ld | %d | %d |\n", s.stage, s.cleared ? "yes" : "no", s.frames, s.score,
                s.lives);
  const double seconds = static_cast<double>(end - start) / CLOCKS_PER_SEC;
  std::printf("\nrun %s after %ld frames; %.0f frames per second of processor time\n",
              run.runResult >= 0 && run.runResult <= 2 ? kResults[run.runResult] : "ended",
              run.frames, seconds > 0 ? run.frames / seconds : 0.0);

  if (!replayPath.empty()) {
    const std::filesystem::path target = home / replayPath;  // an absolute path stays as it is
    if (!WriteReplay(target)) {
      std::fprintf(stderr, "morvane-botplay: cannot write %s\n", target.c_str());
      return 1;
    }
  }
  return 0;
}
