/*
 * Plays the row's replay `runs` times through PlayReplay and keeps the shortest wall time. The
 * setup draws nothing when MORVANE_BENCH_UNDRAWN is defined, and fast-forwards "all" otherwise.
 */
#include "verify_time.h"

#include <chrono>

#include "common/replay_run.h"

VerifyTime TimeVerification(const GoldenRow& row, const std::vector<unsigned char>& bytes,
                            int runs) {
  using Clock = std::chrono::steady_clock;
  ReplaySetup setup = row.setup;
#ifdef MORVANE_BENCH_UNDRAWN
  setup.drawn = false;
#else
  ParseFastForward("all", setup);
#endif
  // A verifier checks the run's end, not the table's checkpoints.
  ReplayOutcome want = row.outcome;
  want.checkpoints.clear();
  VerifyTime best;
  for (int r = 0; r < runs; r++) {
    const Clock::time_point start = Clock::now();
    const ReplayOutcome out = PlayReplay(bytes, setup, {});
    const double s = std::chrono::duration<double>(Clock::now() - start).count();
    // The first run sets the best time, since best.seconds starts at 0.
    if (r == 0 || s < best.seconds) best.seconds = s;
    // Overwritten on each run, so it reports only the last run's match.
    best.matches = Differences(want, out).empty();
  }
  return best;
}
