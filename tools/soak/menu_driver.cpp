/*
 * Reads the title menu from the text of the last shown frame and picks, frame by frame, the pad
 * input a player would press to reach one MenuChoice. Aim sets the goal and a count of random
 * frames; each later Next first spends those frames on random input without fire, then asks Wanted
 * for the press that moves toward the goal, releasing between presses. Wanted combines the parsed
 * MenuScreen with the live game state (difficulty, reached stages, selected LANK). Aim must come
 * before the first Next of each goal.
 */
#include "menu_driver.h"

#include <cstdlib>

#include "assets/title_layout.h"
#include "common/how_to_play_screen.h"
#include "common/screen_text.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "world/game_state.h"

namespace {

// The main page's row of each choice.
constexpr int kRowOf[] = {kRowStart, kRowReplay, kRowStageSelect, kRowEnd};

// Up or Down toward `target` among `rows` rows.
int Toward(int row, int target, int rows) {
  // Down when the downward distance, wrapping, is at most half the rows; with 3 rows, from row 0
  // to row 2 it is 2, above 1, so Up.
  return (target - row + rows) % rows <= rows / 2 ? kPadDown : kPadUp;
}

}  // namespace

// Any choice but stage select starts stage 1; otherwise the wanted stage is clamped to
// 1..max(reached, 1), so stage 7 with 5 reached starts 5, and with 0 reached starts 1.
int StageStarted(const MenuChoice& choice, int32_t reached) {
  if (choice.kind != MenuChoice::kSelect) return 1;
  const int last = reached > 1 ? reached : 1;
  return choice.stage < 1 ? 1 : choice.stage > last ? last : choice.stage;
}

MenuScreen ReadMenuScreen() {
  MenuScreen s;
  const std::vector<ScreenText> texts = ReadTexts(headless::ShownFrame());
  s.howToPlay = ShowsHowToPlay(texts);
  for (const ScreenText& t : texts) {
    if (t.text == ">" && t.x == kMenuCursorX) {
      s.shown = true;
      // The row comes from the cursor's y, counted in row steps from the first row.
      s.row = (t.y - kMenuRowsY) / kMenuRowStep;
    }
    // The page a frame shows is the one with the stage number; gs.menuPage
    // already names the next one on the frame a choice turns the page.
    const bool digits = t.text.find_first_not_of("0123456789") == std::string::npos;
    if (t.y == kMenuRowsY && t.x >= kMenuNumberX && digits) {
      s.page = 1;
      s.stage = std::atoi(t.text.c_str());
    }
  }
  return s;
}

void MenuDriver::Aim(const MenuChoice& choice) {
  goal_ = choice;
  garbageLeft_ = choice.garbage;
}

int MenuDriver::Next(const MenuScreen& screen) {
  if (garbageLeft_ > 0) {
    garbageLeft_--;
    // Random low byte with fire cleared, so these frames cannot pick a menu entry.
    last_ = static_cast<int>(r_.Next() & 0xFF) & ~kPadFire;
    return last_;
  }
  bool hold = false;
  const int wanted = Wanted(screen, hold);
  // Presses are edge-triggered: release between two, except a held LANK key.
  last_ = last_ != 0 && !(hold && wanted == last_) ? 0 : wanted;
  return last_;
}

int MenuDriver::Wanted(const MenuScreen& s, bool& hold) {
  const int row = s.row;
  if (s.howToPlay) return kPadFire;
  if (s.page != 0) {
    if (goal_.kind != MenuChoice::kSelect) return row == 2 ? kPadFire : Toward(row, 2, 3);
    // The stage the menu will really start, since the wanted one may be beyond what is reached.
    const int stage = StageStarted(goal_, gs.reachedStage[gs.difficulty]);
    if (s.stage != stage) {
      // The stage number changes only from row 0.
      if (row != 0) return kPadUp;
      const int32_t count = gs.reachedStage[gs.difficulty];
      // The shorter way around the reached stages: with 10 reached, showing 9 and wanting 2, (2 -
      // 9 + 10) % 10 = 3 is at most 5, so Right; with none reached, Left.
      return count > 0 && (stage - s.stage + count) % count <= count / 2 ? kPadRight : kPadLeft;
    }
    if (gs.selectRank != goal_.lank) {
      if (row != 1) return Toward(row, 1, 3);
      // Lets Next keep the key down across frames while the LANK moves.
      hold = true;
      return gs.selectRank < goal_.lank ? kPadRight : kPadLeft;
    }
    const int fireRow = goal_.fireOnLank ? 1 : 0;
    return row == fireRow ? kPadFire : Toward(row, fireRow, 3);
  }
  // Presses right needed to reach the goal difficulty; one goes right, two flips a coin, more go
  // left.
  const int turn = (goal_.difficulty - gs.difficulty + kDifficultyCount) % kDifficultyCount;
  if (turn != 0) return turn < 2 || (turn == 2 && r_.OneIn(2)) ? kPadRight : kPadLeft;
  const int target = kRowOf[goal_.kind];
  return row == target ? kPadFire : Toward(row, target, kMenuRowCount);
}
