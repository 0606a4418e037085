// morvane-soak: plays runs headless with hostile input styles over every
// stage, difficulty and LANK, and the whole program from its title menu,
// checking the game after every frame. Exit status 1 on any failure.
#include <algorithm>
#include <chrono>
#include <cinttypes>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include "common/command_line.h"
#include "input_styles.h"
#include "invariants.h"
#include "soak_case.h"
#include "soak_play.h"

// Declared weak: when no sanitizer runtime is linked, the symbol is null, and ReportCrashes tests
// for that before calling it.
extern "C" void __sanitizer_set_death_callback(void (*callback)(void)) __attribute__((weak));

namespace {

// Used only when neither --frames nor --rounds is given.
constexpr int64_t kDefaultFrames = 2000000;

const char kUsage[] =
    "usage: morvane-soak [--frames N] [--rounds R] [--from-round R] [--run-frames N] [--seed S]\n"
    "                    [--only KEY=VALUE,...] [--case ID] [--data DIR] [--each] [--help]\n"
    "  --frames N      stop starting cases once N frames have run (default 2000000,\n"
    "                  none with --rounds)\n"
    "  --rounds R      stop after R rounds of cases (one round: every stage, difficulty\n"
    "                  and LANK 0, 50, 100 by stage select, and 8 program sessions)\n"
    "  --from-round R  begin with round R (default 0), to share a long soak out\n"
    "  --run-frames N  abandon a run with Space after N frames (default 40000)\n"
    "  --seed S        the soak's own input seed (default 1)\n"
    "  --only ...      style=NAME, mode=select|session, stage=1..13, difficulty=0..3,\n"
    "                  lank=0|50|100\n"
    "  --case ID       play only case ID, as a failure line names it\n"
    "  --data DIR      the generated pictures and sounds (default: the build's)\n"
    "  --each          a line for every case played\n";

void PrintUsage(std::FILE* out) {
  std::fprintf(out, "%s", kUsage);
  std::fprintf(out, "styles:");
  for (int i = 0; i < InputStyleCount(); i++) std::fprintf(out, " %s", InputStyleAt(i).name);
  std::fprintf(out, "\n");
}

int Usage(const std::string& why) {
  std::fprintf(stderr, "morvane-soak: %s\n", why.c_str());
  PrintUsage(stderr);
  return 2;
}

// Names the case in play, then restores the default action and raises the signal again, so the
// process still dies of that signal.
void OnCrash(int signal) {
  ReportLiveCase();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void ReportCrashes() {
  // Under the sanitizers their own reports come first, then the case.
  if (__sanitizer_set_death_callback) {
    __sanitizer_set_death_callback(ReportLiveCase);
    return;
  }
  // Without a sanitizer, these fatal signals are caught so the live case is printed before the
  // process ends.
  for (int s : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(s, OnCrash);
}

struct Totals {
  int64_t cases = 0, runFrames = 0, screenFrames = 0, runs = 0, failures = 0;
  int64_t gameOvers = 0, completions = 0, abandoned = 0, stagesCleared = 0;
  int64_t sessions = 0, quitsInRun = 0;
  int32_t highestStage = 0;
  ListSizes peak;
  int64_t peakCase[kSoakLists] = {};
  uint64_t hash = 0;
};

// Folds one case into the totals. For each list, only a strictly larger count replaces the peak,
// so a tie keeps the first case that reached it.
void Add(Totals& t, const SoakCase& c, const CaseResult& r) {
  t.cases++;
  t.runFrames += r.runFrames;
  t.screenFrames += r.screenFrames;
  t.runs += r.runs;
  t.gameOvers += r.gameOvers;
  t.completions += r.completions;
  t.abandoned += r.abandoned;
  t.stagesCleared += r.stagesCleared;
  t.sessions += c.kind == CaseKind::kSession ? 1 : 0;
  t.quitsInRun += r.quitInRun ? 1 : 0;
  t.highestStage = std::max(t.highestStage, r.highestStage);
  t.hash = FoldHash(t.hash, r.hash);
  for (int i = 0; i < kSoakLists; i++) {
    if (r.peak.count[i] > t.peak.count[i]) {
      t.peak.count[i] = r.peak.count[i];
      t.peakCase[i] = c.id;
    }
  }
}

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Prints the failure and a command line that plays only this case again with the same seed and run
// length. The flush makes sure the lines are written even if a later case crashes the process.
void ReportFailure(const SoakCase& c, const CaseResult& r, const SoakOptions& o) {
  std::printf("FAIL case %" PRId64 " (%s) case frame %" PRId64 "%s%s: %s\n", c.id,
              DescribeCase(c).c_str(), r.failedAt, r.where.empty() ? "" : ", ", r.where.c_str(),
              r.failure.c_str());
  std::printf("  repeat: morvane-soak --seed %" PRIu64 " --case %" PRId64 " --run-frames %d\n",
              o.seed, c.id, o.runFrames);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  SoakOptions options;
  options.dataFolder = MORVANE_SOAK_DATA;
  // A frames value of -1 means the option was not given; `value` receives each parsed number.
  int64_t frames = -1, rounds = INT64_MAX, fromRound = 0, only = -1, value = 0;
  CaseFilter filter;
  bool each = false;
  for (int i = 1; i < argc; i++) {
    const std::string arg = argv[i];
    if (arg == "--each") {
      each = true;
      continue;
    }
    if (arg == "--help") {
      PrintUsage(stdout);
      return 0;
    }
    static const std::string kValued[] = {"--frames", "--rounds", "--from-round", "--run-frames",
                                          "--seed",   "--only",   "--case",       "--data"};
    // Every other accepted argument takes a value, and an unknown name is refused before anything
    // after it is consumed.
    if (std::find(std::begin(kValued), std::end(kValued), arg) == std::end(kValued))
      return Usage("unknown argument " + arg);
    if (i + 1 >= argc) return Usage("missing value for " + arg);
    const char* text = argv[++i];
    std::string error;
    if (arg == "--only") {
      if (!filter.Parse(text, error)) return Usage(error);
    } else if (arg == "--data") {
      options.dataFolder = text;
    } else if (!ParseNumber(text,
                            arg == "--seed" || arg == "--case" || arg == "--from-round" ? 0 : 1,
                            INT64_MAX, value)) {
      // --seed, --case and --from-round may be 0; the other numbers must be at least 1.
      return Usage("bad value for " + arg);
    } else if (arg == "--frames") {
      frames = value;
    } else if (arg == "--rounds") {
      rounds = value;
    } else if (arg == "--from-round") {
      fromRound = value;
    } else if (arg == "--run-frames") {
      // The run length is stored as int32_t, so larger values are refused.
      if (value > INT32_MAX) return Usage("bad value for " + arg);
      options.runFrames = static_cast<int32_t>(value);
    } else if (arg == "--seed") {
      options.seed = static_cast<uint64_t>(value);
    } else {
      only = value;  // --case
    }
  }
  // With --rounds but no --frames, the frame budget is unlimited and the rounds alone decide the
  // end. With neither option, the default budget applies and rounds are unlimited.
  if (frames < 0) frames = rounds == INT64_MAX ? kDefaultFrames : INT64_MAX;
  // Installed once the arguments are parsed, before the first case is played.
  ReportCrashes();

  const auto start = std::chrono::steady_clock::now();
  Totals t;
  // The round of the last case played, and of the last progress line.
  int64_t lastRound = fromRound - 1, reported = fromRound;
  // With --case, the loop starts at that id and stops right after it. Otherwise it starts at the
  // first case of --from-round: if a round held 100 cases, --from-round 3 would start at id 300.
  for (int64_t id = only >= 0 ? only : fromRound * CasesPerRound();; id++) {
    const int64_t round = id / CasesPerRound();
    // The frame budget is tested only before a case starts, so the last case may run past it.
    if (only >= 0 ? id > only
                  : round - fromRound >= rounds || t.runFrames + t.screenFrames >= frames)
      break;
    if (only < 0) {
      // A filter that takes nothing in a whole round takes nothing ever.
      if (round > lastRound + 1) return Usage("--only takes no case");
      // One progress line goes to stderr per round reached; `round` counts the rounds finished so
      // far.
      if (round > reported) {
        reported = round;
        std::fprintf(stderr,
                     "soak: %" PRId64 " rounds, %" PRId64 " frames, %" PRId64 " failures, %.0f s\n",
                     round, t.runFrames + t.screenFrames, t.failures, Seconds(start));
      }
    }
    const SoakCase c = CaseAt(options.seed, id);
    // With --case, the filter is bypassed, so the named case plays whatever --only says.
    if (only < 0 && !filter.Takes(c)) continue;
    lastRound = round;
    const CaseResult r = PlayCase(c, options);
    Add(t, c, r);
    if (each)
      std::printf("case %" PRId64 " (%s): %d runs, %" PRId64 " frames, highest stage %d%s\n", c.id,
                  DescribeCase(c).c_str(), r.runs, r.runFrames + r.screenFrames, r.highestStage,
                  r.failure.empty() ? "" : ", FAILED");
    // A failure is counted and reported, but the soak goes on to the next case.
    if (!r.failure.empty()) {
      t.failures++;
      ReportFailure(c, r, options);
    }
  }

  const double seconds = Seconds(start);
  std::printf("soak: seed %" PRIu64 ", %" PRId64 " cases, %" PRId64 " runs, %" PRId64
              " frames (%" PRId64 " in runs, %" PRId64 " on menus and result screens), %" PRId64
              " failures, %.1f s\n",
              options.seed, t.cases, t.runs, t.runFrames + t.screenFrames, t.runFrames,
              t.screenFrames, t.failures, seconds);
  std::printf("runs: %" PRId64 " game over, %" PRId64 " completed, %" PRId64
              " left with Space or Esc; %" PRId64 " stages cleared, highest stage %d\n",
              t.gameOvers, t.completions, t.abandoned, t.stagesCleared, t.highestStage);
  std::printf("sessions: %" PRId64 ", %" PRId64
              " of them ended with Esc in a run, the others with END\n",
              t.sessions, t.quitsInRun);
  // Cases played alike by two builds: the check that a speed-up changed nothing.
  std::printf("state hash at the end of every run: %016" PRIx64 "\n", t.hash);
  std::printf("peak sizes:");
  for (int i = 0; i < kSoakLists; i++)
    std::printf("%s %s %d (case %" PRId64 ")", i ? "," : "", SoakListName(i), t.peak.count[i],
                t.peakCase[i]);
  std::printf("\n");
  // Exit status 1 if any case failed, else 0; argument errors have already returned 2 through
  // Usage.
  return t.failures ? 1 : 0;
}
