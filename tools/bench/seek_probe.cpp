/*
 * Times three intervals for each of `runs` fresh plays of a row's replay: from the run's start to
 * the first shown frame, a seek on to the last frame but one, and a seek back one frame. A Mark
 * stamps wall and game-thread time, and a Spread keeps the best and worst thread time and the best
 * wall time over the runs. A flip callback adds each interval, asks for the next seek, and
 * restarts the Mark. Escape after the third flip ends RunGame.
 */
#include "seek_probe.h"

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "actors/random.h"
#include "common/fresh_game.h"
#include "frame/replay.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "run/replayed_run.h"
#include "run/run_game.h"
#include "run/theatre.h"
#include "world/game_state.h"

namespace {

using Clock = std::chrono::steady_clock;

// The game thread's own time: on a busy machine the wall clock also counts
// the other processes' turns.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct Mark {
  Clock::time_point wall = Clock::now();
  double cpu = ThreadSeconds();
};

struct Spread {
  // Starting best values at 1e9 seconds makes the first Add always replace them.
  double best = 1e9, worst = 0, bestWall = 1e9;
  void Add(const Mark& from) {
    const double cpu = ThreadSeconds() - from.cpu;
    best = std::min(best, cpu);
    worst = std::max(worst, cpu);
    bestWall = std::min(bestWall, std::chrono::duration<double>(Clock::now() - from.wall).count());
  }
};

void PrintSpread(const char* what, const Spread& s) {
  std::printf("  %-48s %7.1f ms, slowest %7.1f ms (wall %7.1f ms)\n", what, s.best * 1e3,
              s.worst * 1e3, s.bestWall * 1e3);
}

}  // namespace

void ProbeSeeks(const GoldenRow& row, const std::vector<unsigned char>& bytes, int runs) {
  Spread begin, on, back;
  int32_t last = 0;
  for (int r = 0; r < runs; r++) {
    FreshGame();
    PutReplay(bytes);
    BeginReplayedRun(row.setup.difficulty, row.setup.stageSelect, row.setup.lank,
                     row.setup.abandonAt);
    // Stamped after the run is set up, so the first interval holds seeding and RunGame up to the
    // first flip.
    Mark from;
    // Each seek is asked for at one frame end and lands at the next.
    headless::OnFlip([&](long flips) {
      if (flips == 1) {
        begin.Add(from);
        // Kept past the loop: the printed frame count comes from the last run.
        last = TheatreLastFrame();
        RequestSeek(last - 1);
      } else if (flips == 2) {
        on.Add(from);
        RequestSeek(last - 2);
      } else if (flips == 3) {
        back.Add(from);
        headless::SetKey(kKeyEsc, true);
      }
      // Restarting here makes each interval begin at this flip, so the next one holds only the
      // seek just asked for.
      from = Mark();
    });
    SeedRunRandom();
    RunGame();
    // Cleared because the callback holds references to this function's locals.
    headless::OnFlip(nullptr);
  }
  std::printf("\nwatching %s (%d frames), the game thread's time, best of %d:\n", row.file.c_str(),
              last, runs);
  PrintSpread("begun: its stages found, the first frame shown", begin);
  PrintSpread("seek on from the first frame to the last but one", on);
  PrintSpread("seek back one frame from there (from the start)", back);
}
