// morvane-replay --video: a run drawn and mixed as the SDL kit would show
// and play it, off screen, and encoded at the game's frame spacing.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "common/replay_run.h"

struct VideoOptions {
  std::string path;       // .mp4 or .webm
  int scale = 1;          // 640 x 480 times this, pixels repeated
  bool lossless = false;  // MP4 only: every pixel kept, for checks
  bool progress = true;   // the bar on stderr
};

struct VideoResult {
  bool ok = false;
  std::string why;           // when not ok
  int64_t pictures = 0;      // shown frames, one picture each
  int32_t frames = 0;        // frames of the run
  std::string musicTrouble;  // why the music stayed silent, or ""
};

VideoResult ExportVideo(const std::vector<unsigned char>& replay, const ReplaySetup& setup,
                        const VideoOptions& options);
