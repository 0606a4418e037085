#include "common/fresh_game.h"

#include "assets/data_folder.h"
#include "frame/frame.h"
#include "platform/headless/headless.h"
#include "render/draw_frame.h"
#include "run/game_objects.h"
#include "run/run_game.h"
#include "saves/save_folder.h"

void ResetGame() {
  headless::Reset();
  ResetGameState();
  DrawFrames(true);
  WatchReplays(true);
  SetDataFolder("data");
  SetSaveFolder("");
}

void FreshGame() {
  ResetGame();
  // Every clock read is a whole frame later: the frame end never waits.
  headless::SetClock(0, kFrameMs);
  KeepNoSaves();
}
