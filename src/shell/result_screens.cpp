#include "assets/assets.h"
#include "frame/frame.h"
#include "render/text.h"
#include "shell/screens.h"
#include "world/game_state.h"

namespace {

// How long each result screen stands, in frames.
constexpr int kGameOverFrames = 200, kEndingFrames = 400, kTheEndFrames = 400;

// Both screens keep running unattended; only a closed window cuts them short.
void ScoresScreen(int frames, const char* caption) {
  for (int i = 0; i < frames && !gs.windowClosing; i++) {
    DrawText(120, 0, "HI-SCORE");
    DrawNumber(228, 0, gs.hiScore[gs.difficulty], 10);
    DrawText(120, 144, "SCORE");
    DrawNumber(228, 144, gs.score, 10);
    DrawText(200, 288, caption);
    EndFrame();
  }
}

}  // namespace

void GameOverScreen() { ScoresScreen(kGameOverFrames, "GAME OVER"); }

void EndingScreen() {
  SelectMusic(3);
  for (int i = 0; i < kEndingFrames && !gs.windowClosing; i++) {
    DrawText(200, 144, "COMPLETED!");
    DrawText(200, 288, "PRESENTED BY");
    DrawText(200, 324, "ZEPHRANEL 2006");
    EndFrame();
  }
  ScoresScreen(kTheEndFrames, "THE END");
}
