/*
 * Measures what saving the stage reached adds to a stage change. A temporary folder is made in the
 * working folder, and the replay is played runs times both saving there and not saving. The frame
 * times of each kind are pooled, their median and slowest are printed with the folder's file
 * system, and the folder is removed.
 */
#include "save_probe.h"

#include <sys/vfs.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "common/replay_run.h"
#include "saves/save_folder.h"
#include "saves/saved_files.h"
#include "world/game_state.h"

namespace {

using Clock = std::chrono::steady_clock;

// The times, in milliseconds, of the frames after each stage change. With a
// folder the run keeps its saves there from its first frame on, so that
// every later stage reached is saved.
std::vector<double> StageChangeFrames(const GoldenRow& row, const std::vector<unsigned char>& bytes,
                                      const std::string& folder) {
  std::vector<double> times;
  int32_t stage = 0;
  bool changed = false;
  Clock::time_point last = Clock::now();
  PlayReplay(bytes, row.setup, {}, [&](int32_t frame) {
    const Clock::time_point now = Clock::now();
    if (frame == 1 && !folder.empty()) SetSaveFolder(folder);
    // The previous callback set changed, so the time pushed is that of the frame right after the
    // stage moved. A stage of 0 on either side is not a change, so the first stage set is not
    // counted.
    if (changed) times.push_back(std::chrono::duration<double, std::milli>(now - last).count());
    changed = stage != 0 && gs.stage != 0 && gs.stage != stage;
    stage = gs.stage;
    // Reading the clock again leaves this callback's own work, SetSaveFolder included, out of the
    // next frame's time.
    last = Clock::now();
  });
  // A read waits for any save still on its way, so runs do not overlap.
  LoadScores();
  return times;
}

const char* FileSystemOf(const std::string& folder) {
  struct statfs fs {};
  if (statfs(folder.c_str(), &fs) != 0) return "unknown";
  switch (static_cast<unsigned long>(fs.f_type)) {
    case 0xEF53UL: return "ext2/3/4";
    case 0x01021994UL: return "tmpfs, in memory";
    default: return "another";
  }
}

// The vector is a sorted copy, and the median is the upper middle for an even count: 4 times give
// index 2.
void PrintTimes(const char* what, std::vector<double> ms) {
  if (ms.empty()) return;
  std::sort(ms.begin(), ms.end());
  std::printf("  %-16s median %7.3f ms, slowest %7.3f ms over %zu stage changes\n", what,
              ms[ms.size() / 2], ms.back(), ms.size());
}

}  // namespace

bool ProbeStageChangeSaves(const GoldenRow& row, const std::vector<unsigned char>& bytes,
                           int runs) {
  char pattern[] = "morvane-save-probe-XXXXXX";
  if (!mkdtemp(pattern)) {
    std::perror("morvane-bench: cannot make a save folder here");
    return false;
  }
  const std::string folder = std::string(pattern) + "/";
  std::vector<double> kept, none;
  for (int r = 0; r < runs; r++) {
    const std::vector<double> k = StageChangeFrames(row, bytes, folder);
    const std::vector<double> n = StageChangeFrames(row, bytes, "");
    kept.insert(kept.end(), k.begin(), k.end());
    none.insert(none.end(), n.begin(), n.end());
  }
  std::printf("\nstage changes of %s, saving the stage reached in %s (%s):\n", row.file.c_str(),
              folder.c_str(), FileSystemOf(folder));
  PrintTimes("with the save:", kept);
  PrintTimes("no save kept:", none);
  std::error_code error;
  std::filesystem::remove_all(pattern, error);
  return true;
}
