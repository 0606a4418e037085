// Where the title screen puts its texts and logo: the menu draws them there
// and the picture generator frames them in the background picture.
#pragma once
#include "world/game_state.h"

// The main page's rows, top to bottom: END stays last, so Up from START
// reaches it.
enum MenuRow { kRowStart, kRowReplay, kRowStageSelect, kRowHowToPlay, kRowOptions, kRowEnd };
inline constexpr int kMenuRowCount = kRowEnd + 1;
inline constexpr const char* kMenuRowNames[kMenuRowCount] = {
    "START", "REPLAY", "STAGE SELECT", "HOW TO PLAY", "OPTIONS", "END"};

// The menu rows and the cursor in front of the chosen one.
inline constexpr int kMenuTextX = 172, kMenuCursorX = 164;
inline constexpr int kMenuRowsY = 336, kMenuRowStep = 16;
// The stage-select page's numbers, STAGE and LANK, units digit in cell 10.
inline constexpr int kMenuNumberX = 190, kMenuNumberLast = 10;
// Under the stage-select page's three rows, inside the menu plate: what LANK does.
inline constexpr int kLankNoteX = kMenuCursorX, kLankNoteY = kMenuRowsY + 4 * kMenuRowStep;
inline constexpr char kLankNote[] = "MORE LANK, TOUGHER ENEMIES";

// The high score of the chosen difficulty, and the four names under it.
inline constexpr const char* kDifficultyNames[kDifficultyCount] = {"EASY", "NORMAL", "HARD",
                                                                   "INSANE"};
inline constexpr int kTitleHiScoreY = 256, kTitleHiScoreNumberX = 280;
inline constexpr int kDifficultyY = 272;
inline constexpr int kDifficultyX[kDifficultyCount] = {172, 244, 340, 412};

inline constexpr int kLogoCentreX = 320, kLogoCentreY = 147;
