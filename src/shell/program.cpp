#include "shell/program.h"

#include "actors/random.h"
#include "assets/assets.h"
#include "frame/frame.h"
#include "frame/notice.h"
#include "platform/platform.h"
#include "render/notice_line.h"
#include "run/replayed_run.h"
#include "run/run_game.h"
#include "saves/save_writer.h"
#include "saves/saved_files.h"
#include "shell/menu_keys.h"
#include "shell/screens.h"
#include "world/game_state.h"

namespace {

void StartUp() {
  LoadAssets();
  // Over every screen the program shows: a save that failed, say.
  SetNoticeDrawer(DrawNoticeLine);
  LoadScores();
  // Keys held at start do nothing in the menu until released.
  LatchHeldKeys();
  gs.difficulty = kNormal;
}

bool RunEarnedRecord() {
  return gs.playMode == kPlayNormal &&
         (gs.runResult == kRunGameOver || gs.runResult == kRunCompleted) &&
         gs.score > gs.hiScore[gs.difficulty];
}

void ShowEnd(bool newRecord) {
  if (gs.runResult == kRunGameOver) GameOverScreen(newRecord);
  if (gs.runResult == kRunCompleted) EndingScreen(newRecord);
}

void Watch(const WatchRequest& watch) {
  BeginReplayedRun(watch.difficulty, watch.stageSelect, watch.lank, watch.lastFrame);
  SeedRunRandom();
  PlaySound(gs.sndBak3, 1, 1);
  RunGame();
  if (!EscHeld()) ShowEnd(false);
}

}  // namespace

int GameMain(const WatchRequest* watch) {
  SetWindowTitle(kWindowTitle);
  if (PlatformInit() == -1) return -1;
  SetScreenMode(640, 480, 32, 60);
  StartUp();
  if (watch) {
    Watch(*watch);
    gs.quitRequested = 1;
  }
  // A first start, by all the save folder shows, opens on how to play.
  if (!watch && !AnySavedFiles()) HowToPlayPage();
  while (gs.quitRequested == 0) {
    gs.menuPage = 0;
    TitleMenu();
    SeedRunRandom();
    if (gs.quitRequested == 0) PlaySound(gs.sndBak3, 1, 1);
    RunGame();
    const bool newRecord = RunEarnedRecord();
    if (newRecord) {
      gs.hiScore[gs.difficulty] = gs.score;
      SaveHiScoreAndReplay(gs.difficulty);
    }
    ShowEnd(newRecord);
    if (EscHeld()) break;
  }
  PlatformEnd();
  // The window is gone at once; the last saves may still be on their way.
  WaitForSaves();
  return 0;
}
