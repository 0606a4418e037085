// morvane-scores-bench: how fast the server's work goes.
//   --verify TABLE: every golden run of TABLE verified as the server does it,
//     on this one core: runs and frames a second.
//   --load URL --clients N: N clients sending distinct whole-length runs for
//     --seconds S; accepted submissions a second and their latency.
#include <httplib.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "common/command_line.h"
#include "common/golden_table.h"
#include "frame/run_file.h"
#include "verdict.h"
#include "verifier_pool.h"

namespace {

using Clock = std::chrono::steady_clock;
// Each timing is the best of this many plays, which keeps one-off slowdowns out of the figures.
constexpr int kVerifyRounds = 3;
// Load runs: the longest golden run cut at lengths from here up, so each
// is a different run of about a whole run's length.
constexpr int32_t kLoadShortest = 20000;
// Only this status counts a submission as accepted; any other answer is counted as refused.
constexpr int kHttpCreated = 201;
// The third argument to VerifierPool, in ms.
constexpr int32_t kWorkerLimitMs = 60000;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// This thread's CPU time: on a machine others share, the time the play
// itself took, which wall time is not.
double CpuSeconds() {
  // Only the difference between two readings on the same thread means anything; this thread's CPU
  // clock has no fixed zero the bench relies on.
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The directory part of path, or "." when path has no slash. For example, "golden/table.txt" gives
// "golden".
std::string Folder(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

// What the worker process adds: the longest golden run, and a run of one
// frame (nearly all boundary), played here and through one worker.
int Boundary(const std::string& table, const std::vector<GoldenRow>& rows) {
  // The row with the most frames, ties going to the first one found.
  const GoldenRow& longest = *std::max_element(rows.begin(), rows.end(), [](auto& a, auto& b) {
    return a.outcome.frames < b.outcome.frames;
  });
  std::vector<unsigned char> replay;
  ReadReplayFile(ReplayFileOf(table, longest), replay);
  // One worker with a queue of one, so each Verify goes through the same single worker process.
  VerifierPool pool(1, 1, kWorkerLimitMs);
  std::printf("the worker process's cost, best of %d:\n", kVerifyRounds);
  // The full-length run and a one-frame run. The one-frame run has almost no play in it, so its
  // worker time is mostly the cost of the trip to the worker.
  for (const int32_t frames : {longest.outcome.frames, 1}) {
    const std::vector<unsigned char> file = RunFileBytes(RunFileOf(replay, longest.setup, frames));
    // 1e9 seconds seeds the minimum, so the first round always replaces it.
    double here = 1e9, there = 1e9;
    for (int r = 0; r < kVerifyRounds; r++) {
      auto start = Clock::now();
      VerifyRunFile(file);
      here = std::min(here, Seconds(Clock::now() - start));
      start = Clock::now();
      Verdict verdict;
      // Any outcome other than kDone stops the bench with status 1, since its timing would mean
      // nothing.
      if (pool.Verify(file, verdict) != VerifierPool::Outcome::kDone) return 1;
      there = std::min(there, Seconds(Clock::now() - start));
    }
    std::printf("  %6d frames: %8.3f ms in this process, %8.3f ms through a worker\n", frames,
                here * 1000, there * 1000);
  }
  return 0;
}

// Times in-process verification of every golden row and prints rates for each row and for all of
// them, then goes on to Boundary.
int Verify(const std::string& table) {
  std::vector<GoldenRow> rows;
  std::string error;
  if (!ReadTable(table, rows, error)) {
    std::fprintf(stderr, "morvane-scores-bench: %s\n", error.c_str());
    return 2;
  }
  std::printf("verification on one core, best of %d (CPU time; wall time beside it):\n",
              kVerifyRounds);
  std::printf("  %-36s %7s %9s %10s %9s\n", "run", "frames", "cpu s", "frames/s", "wall s");
  double total = 0, wallTotal = 0;
  int64_t frames = 0;
  for (const GoldenRow& row : rows) {
    std::vector<unsigned char> replay;
    ReadReplayFile(ReplayFileOf(table, row), replay);
    const std::vector<unsigned char> file =
        RunFileBytes(RunFileOf(replay, row.setup, row.outcome.frames));
    double best = 1e9, wall = 1e9;
    for (int r = 0; r < kVerifyRounds; r++) {
      const auto start = Clock::now();
      // CPU and wall time are read around the same call, but the best of each is kept separately,
      // so the two can come from different rounds.
      const double cpu = CpuSeconds();
      const Verdict verdict = VerifyRunFile(file);
      best = std::min(best, CpuSeconds() - cpu);
      wall = std::min(wall, Seconds(Clock::now() - start));
      // Every round must verify as playable with the row's score; a mismatch stops the bench with
      // status 1 instead of timing a wrong result.
      if (!verdict.playable || verdict.score != row.outcome.score) {
        std::fprintf(stderr, "morvane-scores-bench: %s did not verify to its row\n",
                     row.file.c_str());
        return 1;
      }
    }
    std::printf("  %-36s %7d %9.4f %10.0f %9.4f\n", row.file.c_str(), row.outcome.frames, best,
                row.outcome.frames / best, wall);
    total += best;
    wallTotal += wall;
    frames += row.outcome.frames;
  }
  // Rates come from the sums of the best times; for example, 10 runs with a total of 2.0 CPU
  // seconds print 5.0 runs/s.
  std::printf("  all %zu runs: %.1f runs/s, %.0f frames/s a core (wall time: %.0f frames/s)\n",
              rows.size(), rows.size() / total, frames / total, frames / wallTotal);
  return Boundary(table, rows);
}

int Load(const std::string& table, const std::string& host, int port, int clients, double seconds,
         int32_t first) {
  std::vector<unsigned char> replay;
  // Load always submits normal-insane.replay from the table's folder, played at insane difficulty.
  ReadReplayFile(Folder(table) + "/normal-insane.replay", replay);
  ReplaySetup setup;
  setup.difficulty = kInsane;
  // Shared by all threads; each request takes the next frame count, so every file, and so its
  // ContentKey, differs from every other.
  std::atomic<int32_t> next{first};
  std::mutex lock;
  std::vector<double> latencies;
  int refused = 0, failed = 0;
  // end limits when new requests start; start times the whole run, so a request sent just before
  // end can make elapsed exceed seconds.
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  const auto start = Clock::now();
  std::vector<std::thread> threads;
  for (int c = 0; c < clients; c++)
    threads.emplace_back([&] {
      httplib::Client client(host, port);
      client.set_read_timeout(120, 0);
      while (Clock::now() < end) {
        const int32_t frames = next++;
        const std::vector<unsigned char> file = RunFileBytes(RunFileOf(replay, setup, frames));
        const auto sent = Clock::now();
        const auto answer = client.Post("/api/runs", std::string(file.begin(), file.end()),
                                        "application/octet-stream");
        const double took = Seconds(Clock::now() - sent);
        // One lock guards latencies and both counters, which every thread updates.
        const std::lock_guard<std::mutex> hold(lock);
        // No answer at all counts as failed, 201 records a latency, and any other status counts as
        // refused.
        if (!answer)
          failed++;
        else if (answer->status == kHttpCreated)
          latencies.push_back(took);
        else
          refused++;
      }
    });
  for (std::thread& t : threads) t.join();
  const double elapsed = Seconds(Clock::now() - start);
  std::sort(latencies.begin(), latencies.end());
  // The q-quantile of the sorted latencies, its index clamped to the last. For example, with 200
  // latencies, p99 is index 198 and p50 is index 100; with none it is 0.
  const auto at = [&](double q) {
    return latencies.empty() ? 0.0
                             : latencies[std::min(latencies.size() - 1,
                                                  static_cast<size_t>(q * latencies.size()))];
  };
  std::printf(
      "  %3d clients: %4zu accepted in %.1f s = %6.1f/s, p50 %6.0f ms, p99 %6.0f ms"
      "%s%s\n",
      clients, latencies.size(), elapsed, latencies.size() / elapsed, at(0.5) * 1000,
      at(0.99) * 1000, refused ? ", refused " : "", refused ? std::to_string(refused).c_str() : "");
  // Only requests with no answer make the exit status 1; refusals are counted but are not
  // failures.
  if (failed) std::printf("      %d requests got no answer\n", failed);
  return failed ? 1 : 0;
}

const char kUsage[] =
    "usage: morvane-scores-bench --verify TABLE\n"
    "       morvane-scores-bench --load PORT --table TABLE --clients N [--seconds S]\n"
    "                            [--first FRAMES]\n";

}  // namespace

int main(int argc, char** argv) {
  // The worker pool starts this program again as its workers.
  if (argc == 2 && std::string(argv[1]) == "--verify-worker") return RunVerifyWorker();
  std::string verify, table;
  int port = 0, clients = 1, seconds = 10, first = kLoadShortest;
  // Arguments are read as flag and value pairs.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    const char* value = argv[i + 1];
    bool ok = true;
    if (arg == "--verify")
      verify = value;
    else if (arg == "--table")
      table = value;
    else if (arg == "--load")
      ok = ParseNumber(value, 1, 65535, port);
    else if (arg == "--clients")
      ok = ParseNumber(value, 1, 1000, clients);
    else if (arg == "--seconds")
      ok = ParseNumber(value, 1, 3600, seconds);
    else if (arg == "--first")
      ok = ParseNumber(value, 1, kRunFileMaxFrames, first);
    else
      ok = false;
    if (!ok) {
      std::fprintf(stderr, "morvane-scores-bench: bad argument %s\n%s", arg.c_str(), kUsage);
      return 2;
    }
  }
  // --verify takes precedence over --load.
  if (!verify.empty()) return Verify(verify);
  // Load needs both a port and a table, and always targets this machine.
  if (port && !table.empty()) return Load(table, "127.0.0.1", port, clients, seconds, first);
  std::fprintf(stderr, "%s", kUsage);
  return 2;
}
