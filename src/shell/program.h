#pragma once

#include <cstdint>

// A run to watch in place of the title, whose input the replay buffer already
// holds: the program shows it, then ends.
struct WatchRequest {
  int32_t difficulty = 1;
  int32_t stageSelect = 0;  // 0: the run began on stage 1
  int32_t lank = 0;
  int32_t lastFrame = 0;  // 0: until the run ends by itself
};

// Start-up and the scene loop, or the one run to watch; the program's result.
// Starts from the game's state as ResetGameState leaves it.
int GameMain(const WatchRequest* watch = nullptr);

// The window's title, set before the window opens so it never shows blank.
inline constexpr char kWindowTitle[] = "MORVANE";
