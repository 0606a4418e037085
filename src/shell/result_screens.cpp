/*
 * Shows the screens at the end of a run, each for a fixed number of frames. EndingScreen switches
 * to the ending music and shows the completion and credit lines, then the same scores screen that
 * GameOverScreen shows. Both read gs.score and the high score of gs.difficulty; when newRecord is
 * true, that high score should already hold the new record.
 */
#include "assets/assets.h"
#include "assets/result_layout.h"
#include "assets/sprites.h"
#include "frame/frame.h"
#include "platform/platform.h"
#include "render/backdrop.h"
#include "render/text.h"
#include "shell/screens.h"
#include "world/game_state.h"

namespace {

// How long each result screen stands, in frames.
constexpr int kGameOverFrames = 200, kEndingFrames = 400, kTheEndFrames = 400;

// Both screens keep running unattended; only a closed window cuts them short.
void ScoresScreen(int frames, int backdrop, const char* caption, bool newRecord) {
  // Ends early only when the window closes: 200 frames for game over, and 400 plus 400 for the
  // ending.
  for (int i = 0; i < frames && !gs.windowClosing; i++) {
    DrawBackdrop(backdrop);
    DrawText(kResultLabelX, kResultHiScoreY, "HI-SCORE");
    DrawNumber(kResultNumberX, kResultHiScoreY, gs.hiScore[gs.difficulty], kResultNumberLast);
    DrawText(kResultLabelX, kResultScoreY, "SCORE");
    DrawNumber(kResultNumberX, kResultScoreY, gs.score, kResultNumberLast);
    if (newRecord) DrawText(kNewRecordX, kNewRecordY, kNewRecordText);
    DrawText(kResultCaptionX, kResultCaptionY, caption);
    EndFrame();
  }
}

}  // namespace

void GameOverScreen(bool newRecord) {
  ScoresScreen(kGameOverFrames, gameOverBackground, "GAME OVER", newRecord);
}

void EndingScreen(bool newRecord) {
  // SelectMusic does nothing if track 3 is already playing.
  SelectMusic(3);
  for (int i = 0; i < kEndingFrames && !gs.windowClosing; i++) {
    DrawBackdrop(endingBackground);
    DrawText(kEndingTextX, kEndingCompletedY, "COMPLETED!");
    DrawText(kEndingTextX, kEndingCreditY, "PRESENTED BY");
    DrawText(kEndingTextX, kEndingCreditY + kEndingCreditStep, "ZEPHRANEL 2006");
    EndFrame();
  }
  // The scores follow under the same backdrop, captioned THE END.
  ScoresScreen(kTheEndFrames, endingBackground, "THE END", newRecord);
}
