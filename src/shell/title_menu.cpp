/*
 * Runs the title menu a frame at a time until a run is chosen or the game is to end. Each frame
 * polls the pad and frees released latches. Then the main page or the stage select page, chosen by
 * gs.menuPage 0 or 1, reads keys and draws, and the shared parts follow: background, difficulties,
 * high score and logo. A choice leaves its result in gs: the stage and play mode for a run, or
 * quitRequested through Quit.
 */
#include "assets/assets.h"
#include "assets/sprites.h"
#include "assets/title_layout.h"
#include "frame/frame.h"
#include "platform/platform.h"
#include "render/text.h"
#include "run/replayed_run.h"
#include "saves/saved_files.h"
#include "shell/menu_keys.h"
#include "shell/screens.h"
#include "world/game_state.h"

namespace {

void Blip() { PlaySound(gs.sndHit, 1, 1); }

// quitRequested is the flag GameMain's scene loop tests to stop.
void Quit() {
  gs.stageExit = 1;
  gs.quitRequested = 1;
  gs.stage = 0;
}

// Menu state for one call of TitleMenu; the page it is on lives in gs.menuPage.
struct Menu {
  int row = 0;
  int32_t chosenStage = 0;  // 0-based
  // Set only on the main page, so stage select uses the value from the last main page frame. The
  // difficulty cannot change on stage select.
  int32_t stageCount = 1;   // reached stage of the selected difficulty
  bool chosen = false;
  bool quit = false;
  HeldStep left, right;
};

// Left or Right held as another page opens waits there for a release.
void LeavePage(Menu& m) { m.left = m.right = HeldStep(); }

// The new page opens on its first row, and a Left or Right still held waits for its release.
void TurnPage(Menu& m, int32_t page) {
  gs.menuPage = page;
  m.row = 0;
  LeavePage(m);
}

void MainPage(Menu& m) {
  if (Pressed(kPadUp, gs.heldUp)) {
    // Adding kMenuRowCount - 1 steps up with wraparound, so row 0 goes to the last row.
    m.row = (m.row + kMenuRowCount - 1) % kMenuRowCount;
    Blip();
  }
  if (Pressed(kPadDown, gs.heldDown)) {
    m.row = (m.row + 1) % kMenuRowCount;
    Blip();
  }
  if (Stepped(kPadLeft, gs.heldLeft, m.left)) {
    // The same wraparound: from difficulty 0, Left goes to kDifficultyCount - 1.
    gs.difficulty = (gs.difficulty + kDifficultyCount - 1) % kDifficultyCount;
    Blip();
  }
  if (Stepped(kPadRight, gs.heldRight, m.right)) {
    gs.difficulty = (gs.difficulty + 1) % kDifficultyCount;
    Blip();
  }
  m.stageCount = gs.reachedStage[gs.difficulty];
  if (Pressed(kPadFire, gs.heldFire)) {
    switch (m.row) {
      case kRowStart:
        gs.stage = 1;
        gs.playMode = kPlayNormal;
        m.chosen = true;
        break;
      case kRowReplay:
        PlaySound(gs.sndCursol, 1, 1);
        // Loads the shown difficulty's replay into the buffer, then starts it from stage 1 at LANK
        // 0 with no last frame, so it runs until it ends by itself.
        LoadReplay(gs.difficulty);
        BeginReplayedRun(gs.difficulty, 0, 0, 0);
        m.chosen = true;
        break;
      case kRowStageSelect:
        TurnPage(m, 1);
        // Stage select opens on stage 1.
        m.chosenStage = 0;
        break;
      case kRowHowToPlay:
        LeavePage(m);
        HowToPlayPage();
        break;
      case kRowOptions:
        LeavePage(m);
        OptionsPage();
        break;
      default:
        // Any other row quits at once; this frame's rows are not drawn.
        Quit();
        m.quit = true;
        return;
    }
  }
  for (int i = 0; i < kMenuRowCount; i++)
    DrawText(kMenuTextX, kMenuRowsY + kMenuRowStep * i, kMenuRowNames[i]);
  DrawText(kMenuCursorX, kMenuRowsY + kMenuRowStep * m.row, ">");
}

void StageSelectPage(Menu& m) {
  if (Pressed(kPadUp, gs.heldUp)) {
    // Three rows (STAGE, LANK, RETURN): adding 2 mod 3 steps up, so row 0 goes to 2.
    m.row = (m.row + 2) % 3;
    Blip();
  }
  if (Pressed(kPadDown, gs.heldDown)) {
    m.row = (m.row + 1) % 3;
    Blip();
  }
  const int32_t b = m.stageCount;
  // Held on, Left and Right go on stepping, from the stage row to LANK too.
  const bool left = Stepped(kPadLeft, gs.heldLeft, m.left);
  const bool right = Stepped(kPadRight, gs.heldRight, m.right);
  if (m.row == 0) {
    // With no stage reached yet there is no range to move in.
    if (left && b > 0) {
      // With b at 5, Left from index 0 gives (0 + 4) % 5 = 4, the last stage reached.
      m.chosenStage = (m.chosenStage + b - 1) % b;
      Blip();
    }
    if (right && b > 0) {
      // With b at 5, index 4 gives (4 + 6) % 5 = 0, back to stage 1.
      m.chosenStage = (m.chosenStage + b + 1) % b;
      Blip();
    }
  } else if (m.row == 1) {
    // LANK stops at 0 and at kMaxSelectRank without wrapping, and makes no blip.
    if (left && gs.selectRank > 0) gs.selectRank -= 1;
    if (right && gs.selectRank < kMaxSelectRank) gs.selectRank += 1;
  }
  if (Pressed(kPadFire, gs.heldFire)) {
    // Fire on STAGE or LANK starts at the stage shown, chosenStage + 1. Fire on RETURN goes back
    // to the main page.
    if (m.row < 2) {
      gs.stage = m.chosenStage + 1;
      gs.playMode = kPlayStageSelect;
      m.chosen = true;
    } else {
      TurnPage(m, 0);
    }
  }
  DrawText(kMenuTextX, kMenuRowsY, "STAGE");
  DrawNumber(kMenuNumberX, kMenuRowsY, m.chosenStage + 1, kMenuNumberLast);
  DrawText(kMenuTextX, kMenuRowsY + kMenuRowStep, "LANK");
  DrawNumber(kMenuNumberX, kMenuRowsY + kMenuRowStep, gs.selectRank, kMenuNumberLast);
  DrawText(kMenuTextX, kMenuRowsY + 2 * kMenuRowStep, "RETURN");
  DrawText(kLankNoteX, kLankNoteY, kLankNote);
  DrawText(kMenuCursorX, kMenuRowsY + kMenuRowStep * m.row, ">");
}

void DrawTitleCommon() {
  DrawImageRotated(320, 240, 1.0, 0.0, titleBackground, 1, 0);
  // Every name is drawn in the second font, then the selected one again over it in the first.
  for (int d = 0; d < kDifficultyCount; d++)
    DrawText2(kDifficultyX[d], kDifficultyY, kDifficultyNames[d]);
  // Masking with 3 keeps the index in 0 to 3, whatever gs.difficulty holds.
  const int d = gs.difficulty & 3;
  DrawText(kDifficultyX[d], kDifficultyY, kDifficultyNames[d]);
  DrawText(kMenuTextX, kTitleHiScoreY, "HI-SCORE");
  DrawNumber(kTitleHiScoreNumberX, kTitleHiScoreY, gs.hiScore[d], 10);
  DrawImageRotated(kLogoCentreX, kLogoCentreY, 1.0, 0.0, titleLogo, 1, 0);
}

}  // namespace

void TitleMenu() {
  // The result starts as abandoned; RunEarnedRecord counts only a game over or a completed run.
  gs.runResult = kRunAbandoned;
  gs.stageExit = 0;
  SelectMusic(0);
  Menu m;
  for (;;) {
    gs.padBits = PollMenuPad();
    ClearReleasedLatches();
    if (gs.menuPage == 0) {
      MainPage(m);
      if (m.quit) return;
    } else {
      StageSelectPage(m);
    }
    DrawTitleCommon();
    EndFrame();
    // Esc held ends the game from either page, after this frame is shown.
    if (EscHeld()) {
      Quit();
      return;
    }
    // Reset every menu frame, so it is 0 when a run is chosen.
    gs.stageFrame = 0;
    if (m.chosen) return;
  }
}
