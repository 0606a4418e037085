// morvane-replay: plays replay files through the run loop, headless and as
// fast as the machine goes, and says what each run came to.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "common/command_line.h"
#include "common/golden_table.h"
#include "common/replay_run.h"
#include "frame/run_file.h"
#include "run/state_hash.h"
#include "saves/watch_file.h"
#ifdef MORVANE_VIDEO
#include "video/video_export.h"
#endif
#include "world/game_state.h"
#include "world/stage_data.h"

namespace {

// Printed to stderr after every error message by Usage, and alone on stdout for --help, which then
// exits 0.
const char kUsage[] =
    "usage: morvane-replay FILE [--every N] [--fast-forward all|A-B,C-D...] [--row]\n"
    "                      [--export RUNFILE]\n"
    "       morvane-replay FILE --video OUT.mp4|OUT.webm [--scale N] [--lossless]\n"
    "       morvane-replay --check TABLE [--fast-forward all|A-B,C-D...]\n"
    "       morvane-replay --help\n"
    "FILE is a run file, or a bare replay as the game saves one, which also needs\n"
    "  --difficulty D (0 easy to 3 insane) [--stage-select S --lank L] [--abandon-at F]\n"
    "--export writes the run as a run file: the bare replay played to learn its length.\n"
    "--video draws every shown frame as the game does, off screen (no display needed),\n"
    "  with the game's sound and music: H.264 and AAC in MP4, VP9 and Opus in WebM.\n"
    "  --scale N (1 to 4) enlarges 640 x 480 N times, pixels kept sharp; --lossless\n"
    "  (MP4 only) keeps every pixel, in a file few players show. A bar on stderr\n"
    "  shows the progress and the time left.\n";

// --scale's largest: 2560 x 1920.
constexpr int kMaxScale = 4;

// Every bad command line or unreadable input ends here, so those cases all exit with status 2;
// callers return this value straight out of main.
int Usage(const char* why) {
  std::fprintf(stderr, "morvane-replay: %s\n%s", why, kUsage);
  return 2;
}

// Plays and reports the speed on stderr.
ReplayOutcome Timed(const std::vector<unsigned char>& bytes, const ReplaySetup& setup,
                    const std::vector<int32_t>& checkpoints,
                    const std::function<void(int32_t)>& each = nullptr) {
  // The steady clock times only PlayReplay, not reading the file, so the rate measures the play
  // itself.
  const auto start = std::chrono::steady_clock::now();
  ReplayOutcome out = PlayReplay(bytes, setup, checkpoints, each);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // A zero duration would divide by zero, so the rate prints as 0; otherwise, for example, 36000
  // frames in 1.200 s prints 30000 frames/s.
  std::fprintf(stderr, "%d frames in %.3f s: %.0f frames/s\n", out.frames, seconds,
               seconds > 0 ? out.frames / seconds : 0.0);
  return out;
}

// Plays every row of a golden table and compares what it came to with the row's recorded outcome.
// It returns 2 if the table cannot be read, 1 if any replay is missing or mismatched, and 0 when
// all match.
int Check(const std::string& table, const std::string& fastForward) {
  std::vector<GoldenRow> rows;
  std::string error;
  if (!ReadTable(table, rows, error)) return Usage(error.c_str());
  int failed = 0;
  for (const GoldenRow& row : rows) {
    std::vector<unsigned char> bytes;
    std::string why;
    // A missing replay counts as a failure, but the loop goes on, so every row still gets its
    // line.
    if (!ReadReplayFile(ReplayFileOf(table, row), bytes, &why)) {
      std::printf("MISSING %s: %s\n", row.file.c_str(), why.c_str());
      failed++;
      continue;
    }
    ReplaySetup setup = row.setup;
    // The command line's fast-forward replaces each row's. main has already checked the pattern
    // before calling Check, so the result is ignored here.
    if (!fastForward.empty()) ParseFastForward(fastForward, setup);
    // Differences gives one text per field that disagrees; an empty list means the run matched its
    // row.
    const std::vector<std::string> wrong =
        Differences(row.outcome, Timed(bytes, setup, CheckpointFrames(row)));
    std::printf("%s %s\n", wrong.empty() ? "ok" : "MISMATCH", row.file.c_str());
    for (const std::string& w : wrong) std::printf("  %s\n", w.c_str());
    failed += wrong.empty() ? 0 : 1;
  }
  return failed ? 1 : 0;
}

// The replay's bytes and how to play them: a run file says it all, a bare
// replay takes the command line's setup. 0, or the exit status having said why.
int ReadInput(const std::string& file, bool setupGiven, ReplaySetup& setup,
              std::vector<unsigned char>& bytes, bool& isRunFile) {
  // ReadWatchFile tells a run file from a bare replay, and the two take their setup from opposite
  // places.
  WatchFile read;
  std::string why;
  if (!ReadWatchFile(file, read, why)) return Usage(("cannot open " + file + ": " + why).c_str());
  isRunFile = read.isRunFile;
  if (!read.isRunFile) {
    // A bare replay holds only the inputs, so difficulty and start must come from the command
    // line.
    if (!setupGiven) return Usage("a bare replay needs --difficulty");
    bytes = read.replay;
    return 0;
  }
  // A run file carries its own setup, so any setup option on the command line is refused rather
  // than left to disagree with it.
  if (setupGiven) return Usage("a run file names its own difficulty and start");
  setup = SetupOfRunFile(read.run);
  bytes = ReplayOfRun(read.run);
  return 0;
}

// Refuses a run longer than kRunFileMaxFrames before building anything. out.frames comes from
// playing the replay, which is how a bare replay gets its length.
int Export(const std::string& path, const std::vector<unsigned char>& bytes,
           const ReplaySetup& setup, const ReplayOutcome& out) {
  if (out.frames > kRunFileMaxFrames) return Usage("the run is longer than a run file holds");
  const std::vector<unsigned char> file = RunFileBytes(RunFileOf(bytes, setup, out.frames));
  // trunc makes an existing file at path be overwritten, not appended to.
  std::ofstream to(path, std::ios::binary | std::ios::trunc);
  to.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  // Closing before the test lets a failure in writing the last buffered bytes show in !to.
  to.close();
  if (!to) {
    std::fprintf(stderr, "morvane-replay: cannot write %s\n", path.c_str());
    return 1;
  }
  return 0;
}

int Video(const std::vector<unsigned char>& bytes, const ReplaySetup& setup,
          const std::string& path, int scale, bool lossless) {
#ifdef MORVANE_VIDEO
  VideoOptions options;
  options.path = path;
  options.scale = scale;
  options.lossless = lossless;
  // ExportVideo does the playing and the encoding itself; only its result is reported here.
  const VideoResult made = ExportVideo(bytes, setup, options);
  if (!made.ok) {
    std::fprintf(stderr, "morvane-replay: %s\n", made.why.c_str());
    return 1;
  }
  // Silent music is only a warning: the video was still made, and the exit status stays 0.
  if (!made.musicTrouble.empty())
    std::fprintf(stderr, "morvane-replay: the music is silent: %s\n", made.musicTrouble.c_str());
  std::printf("frames %d\npictures %lld\nvideo %s\n", made.frames,
              static_cast<long long>(made.pictures), path.c_str());
  return 0;
#else
  (void)bytes, (void)setup, (void)path, (void)scale, (void)lossless;
  // Without MORVANE_VIDEO the casts keep the unused parameters quiet, and --video is treated as a
  // usage error with status 2.
  return Usage("this build has no video export (FFmpeg and FluidSynth were missing)");
#endif
}

}  // namespace

// Parses every option first, then runs exactly one mode: --check, --video, or a plain play that
// may also print hashes, export or print a golden row.
int main(int argc, char** argv) {
  std::string file, table, fastForward, exportTo, video;
  ReplaySetup setup;
  bool setupGiven = false, row = false, lossless = false;
  int every = 0, scale = 1;
  for (int i = 1; i < argc; i++) {
    const std::string arg = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : "";
    // Maps each integer option to the field it fills; nullptr means the argument is not an integer
    // option.
    int* target = arg == "--difficulty"     ? &setup.difficulty
                  : arg == "--stage-select" ? &setup.stageSelect
                  : arg == "--lank"         ? &setup.lank
                  : arg == "--abandon-at"   ? &setup.abandonAt
                  : arg == "--every"        ? &every
                  : arg == "--scale"        ? &scale
                                            : nullptr;
    if (target) {
      // Each option's upper bound; --every and --abandon-at share kReplayFrameLimit. For example,
      // --scale 5 fails because kMaxScale is 4.
      const int highest = arg == "--difficulty"     ? kDifficultyCount - 1
                          : arg == "--stage-select" ? kStageCount
                          : arg == "--lank"         ? kMaxSelectRank
                          : arg == "--scale"        ? kMaxScale
                                                    : kReplayFrameLimit;
      // Stage select and scale start at 1; every other integer option may be 0.
      const int lowest = arg == "--stage-select" || arg == "--scale" ? 1 : 0;
      if (!ParseNumber(value, lowest, highest, *target))
        return Usage(("bad value for " + arg).c_str());
      // Only options that describe the run mark setupGiven, which ReadInput uses to tell a bare
      // replay's setup from a clash with a run file.
      setupGiven |= arg != "--every" && arg != "--scale";
      i++;
    } else if (arg == "--fast-forward") {
      fastForward = value;
      // Parsed at once, to fail early on a bad pattern, and also kept as text for Check to apply
      // to each row.
      if (!ParseFastForward(fastForward, setup)) return Usage("bad fast-forward pattern");
      i++;
    } else if (arg == "--check") {
      table = value;
      i++;
    } else if (arg == "--export" && i + 1 < argc) {
      exportTo = value;
      i++;
    } else if (arg == "--video" && i + 1 < argc) {
      video = value;
      i++;
    } else if (arg == "--lossless") {
      lossless = true;
    } else if (arg == "--help") {
      std::printf("%s", kUsage);
      return 0;
    } else if (arg == "--row") {
      row = true;
    } else if (!arg.empty() && arg[0] != '-' && file.empty()) {
      file = arg;
    } else {
      return Usage(("unknown argument " + arg).c_str());
    }
  }
  // --check plays the table's own files, so a FILE alongside it is an error.
  if (!table.empty()) return file.empty() ? Check(table, fastForward) : Usage("FILE with --check");
  if (file.empty()) return Usage("FILE or --check is needed");

  std::vector<unsigned char> bytes;
  bool isRunFile = false;
  // A nonzero value has already been reported through Usage, so it is returned as it is.
  if (const int failed = ReadInput(file, setupGiven, setup, bytes, isRunFile)) return failed;
  if (!video.empty()) {
    // --video plays on its own, so no row, export or hash printing can go with it.
    if (row || !exportTo.empty() || every > 0) return Usage("--video goes alone");
    return Video(bytes, setup, video, scale, lossless);
  }
  // scale is 1 unless given, so any other value, or --lossless, means an option for a video that
  // is not being made.
  if (scale != 1 || lossless) return Usage("--scale and --lossless go with --video");
  // --row records checkpoints at a fixed step up to the frame limit; without it, none are taken.
  const std::vector<int32_t> checkpoints =
      row ? CheckpointFrames(kReplayFrameLimit, kCheckpointStep) : std::vector<int32_t>();
  // Prints the state hash on frames that are multiples of --every; for example, --every 600 prints
  // frames 600, 1200 and so on.
  const ReplayOutcome out = Timed(bytes, setup, checkpoints, [every](int32_t frame) {
    if (every > 0 && frame % every == 0)
      std::printf("frame %d hash %s\n", frame, HashText(StateHash()).c_str());
  });
  // abandonAt of a run file is its last frame, so a run that ends before it gets a warning, yet
  // the exit status is still 0.
  if (isRunFile && out.frames < setup.abandonAt)
    std::fprintf(stderr, "morvane-replay: the run ended on frame %d, before the file's last, %d\n",
                 out.frames, setup.abandonAt);
  if (!exportTo.empty()) {
    // Export needs out.frames, so it can only happen after the play.
    if (const int failed = Export(exportTo, bytes, setup, out)) return failed;
  }
  if (row) {
    // The row is named by FILE's part after the last '/', or by the whole of FILE when it has no
    // slash.
    GoldenRow golden{file.substr(file.find_last_of('/') + 1), setup, out};
    // Fast-forward is cleared so that the printed row records only the run's setup.
    golden.setup.fastForward.clear();
    std::printf("%s\n", FormatRow(golden).c_str());
    return 0;
  }
  // Without --row, the outcome prints one field a line.
  std::printf("frames %d\nstage %d\nscore %d\nresult %d\nlives %d\nhash %s\n", out.frames,
              out.stage, out.score, out.runResult, out.lives, HashText(out.hash).c_str());
  return 0;
}
