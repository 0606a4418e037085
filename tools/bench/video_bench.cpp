// morvane-video-bench TABLE: how fast morvane-replay --video exports, at
// 640 x 480 and at scale 2, over the first stage of the table's first run.
// Run in the build folder, where the data folder is; the videos go to a
// temporary folder and are removed.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "common/golden_table.h"
#include "common/replay_run.h"
#include "frame/frame.h"
#include "platform/offscreen/offscreen_painter.h"
#include "video/video_export.h"
#include "world/game_state.h"

namespace {

// The frames measured: about the first stage of a normal run. The pictures
// are 640 x 480 times the scale.
constexpr int32_t kBenchFrames = 3000;

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: morvane-video-bench TABLE\n");
    return 2;
  }
  std::vector<GoldenRow> rows;
  std::string error;
  if (!ReadTable(argv[1], rows, error) || rows.empty()) {
    std::fprintf(stderr, "morvane-video-bench: %s\n", error.c_str());
    return 2;
  }
  std::vector<unsigned char> whole;
  if (!ReadReplayFile(ReplayFileOf(argv[1], rows[0]), whole, &error)) {
    std::fprintf(stderr, "morvane-video-bench: %s\n", error.c_str());
    return 2;
  }
  const RunFile cut = RunFileOf(whole, rows[0].setup, kBenchFrames);
  const std::vector<unsigned char> replay = ReplayOfRun(cut);
  const ReplaySetup setup = SetupOfRunFile(cut);
  char folder[] = "/tmp/morvane-video-bench-XXXXXX";
  if (!mkdtemp(folder)) return 1;
  const double realTime = 1000.0 / kFrameMs;
  std::printf("video export, %s cut to %d frames (real time: %.1f frames/s)\n",
              rows[0].file.c_str(), kBenchFrames, realTime);
  struct Case {
    const char* name;
    int scale;
  } const cases[] = {{"video.mp4", 1}, {"video.mp4", 2}, {"video.webm", 1}};
  int status = 0;
  for (const Case& c : cases) {
    VideoOptions options;
    options.path = std::string(folder) + "/" + c.name;
    options.scale = c.scale;
    options.progress = false;
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    const VideoResult made = ExportVideo(replay, setup, options);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpu = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    unlink(options.path.c_str());
    if (!made.ok) {
      std::printf("  %-10s scale %d: %s\n", c.name, c.scale, made.why.c_str());
      status = 1;
      continue;
    }
    const double rate = made.pictures / seconds;
    // The CPU time, all threads, tells what a busy machine's clock hides.
    std::printf(
        "  %-10s %4d x %-4d %6.0f frames/s  %4.1fx real time  (%lld frames in %.2f s, "
        "%.2f ms CPU a frame)\n",
        c.name, offscreen::kPictureW * c.scale, offscreen::kPictureH * c.scale, rate,
        rate / realTime, static_cast<long long>(made.pictures), seconds,
        1000 * cpu / made.pictures);
  }
  rmdir(folder);
  return status;
}
