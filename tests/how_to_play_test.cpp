// The HOW TO PLAY page: what it shows, how it is left, and the first start
// that opens on it; and the title's rows that lead there.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/assets.h"
#include "assets/how_to_play_layout.h"
#include "assets/title_layout.h"
#include "common/how_to_play_screen.h"
#include "common/screen_text.h"
#include "frame/replay.h"
#include "game_fixture.h"
#include "pad_script.h"
#include "rebind.h"
#include "render/screen_label.h"
#include "saves/save_folder.h"
#include "shell/program.h"
#include "shell/screens.h"

namespace {

class HowToPlayTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    LoadAssets();
    ASSERT_GT(fontGlyphs['A'], 0) << "no data/ here: run the tests in the build folder";
  }
  static bool PageShown() { return ShowsHowToPlay(ReadTexts(headless::ShownFrame())); }
  static bool TitleShown() {
    for (const ScreenText& t : ReadTexts(headless::ShownFrame()))
      if (t.text == ">" && t.x == kMenuCursorX) return true;
    return false;
  }
  // What each shown frame was: 'P' the page, 'T' the title, '.' anything else.
  static char FrameKind() { return PageShown() ? 'P' : TitleShown() ? 'T' : '.'; }
  // The kinds of successive frames, each run of one kind told once: "TPT".
  static void Note(std::string& story) {
    const char kind = FrameKind();
    if (story.empty() || story.back() != kind) story += kind;
  }
  // The texts of the page's first frame; fire then leaves it.
  static std::vector<ScreenText> PageTexts() {
    std::vector<ScreenText> texts;
    headless::SetPad(0);
    headless::OnFlip([&](long) {
      texts = ReadTexts(headless::ShownFrame());
      headless::SetPad(kPadFire);
    });
    HowToPlayPage();
    return texts;
  }
  // Down from START to HOW TO PLAY, then fire: the page opens.
  static PadScript ToThePage() {
    PadScript s;
    s.Hold(0, 1);
    for (int i = 0; i < kRowHowToPlay; i++) s.Tap(kPadDown);
    return s.Tap(kPadFire);
  }
};

// Fire on each row of the main page, reached with Down (or Up, round the
// end), then fire once more on whatever that shows: where each leads.
TEST_F(HowToPlayTest, EachMenuRowLeadsWhereItSays) {
  struct Case {
    const char* name;
    int bit, taps;
    int playMode;     // the run chosen; -1 for none, Esc then ends the menu
    bool endsAtFire;  // the menu ended on the first fire, its frame undrawn
    const char* story;
  };
  const Case cases[] = {
      {"START", kPadDown, 0, kPlayNormal, false, "T"},
      {"REPLAY", kPadDown, 1, kPlayReplay, false, "T"},
      {"STAGE SELECT, then its STAGE row", kPadDown, 2, kPlayStageSelect, false, "T"},
      {"HOW TO PLAY, then out", kPadDown, 3, -1, false, "TPT"},
      {"OPTIONS, which Esc leaves", kPadDown, 4, -1, false, "T.T"},
      {"END", kPadDown, 5, -1, true, "T"},
      {"END, Up from START", kPadUp, 1, -1, true, "T"},
      {"START, Down from END", kPadDown, 6, kPlayNormal, false, "T"},
  };
  for (const Case& c : cases) {
    ResetGlobals();
    LoadAssets();
    gs.playMode = -1;
    PadScript s;
    s.Hold(0, 1);
    for (int i = 0; i < c.taps; i++) s.Tap(c.bit);
    const long firstFire = s.Frames();  // read by the frame after this many
    s.Tap(kPadFire).Hold(0, 3).Tap(kPadFire);
    std::string story;
    const long frames = s.Frames();
    s.Play([&](long flips) {
      Note(story);
      // Esc pressed again and again: a page it leaves must see it let go.
      if (flips >= frames + 5) headless::SetKey(kKeyEsc, (flips - frames) % 4 < 2);
    });
    gs.menuPage = 0;
    TitleMenu();
    if (c.playMode >= 0) {
      EXPECT_EQ(gs.playMode, c.playMode) << c.name;
      EXPECT_EQ(gs.stage, 1) << c.name;
    }
    EXPECT_EQ(gs.quitRequested, c.playMode < 0 ? 1 : 0) << c.name;
    if (c.endsAtFire)
      EXPECT_EQ(headless::FlipCount(), firstFire) << c.name;
    else
      EXPECT_GT(headless::FlipCount(), firstFire) << c.name;
    EXPECT_EQ(story, c.story) << c.name;
  }
}

// Every action with its key as the keyboard's layout names it (the headless
// kit names a US layout's keys) and the pad's button, in capitals.
TEST_F(HowToPlayTest, ThePageNamesEveryActionsKeysAndButtons) {
  struct Row {
    const char* action;
    const char* keys;
    const char* pad;
  };
  const Row rows[] = {
      {"MOVE UP", "UP", "D-PAD UP"},
      {"MOVE DOWN", "DOWN", "D-PAD DOWN"},
      {"MOVE LEFT", "LEFT", "D-PAD LEFT"},
      {"MOVE RIGHT", "RIGHT", "D-PAD RIGHT"},
      {"FIRE", "Z", "A"},
      {"BOMB", "X/C/A/S/D/Q/W", "B/X/Y/LB/RB/BACK"},
      {"FAST FORWARD", "Q HELD", "-"},
      {"PAUSE", "P", "START"},
      {"LEAVE THE RUN", "SPACE", "-"},
      {"QUIT THE GAME", "ESCAPE", "-"},
      {"MENU: CHOOSE", "Z/RETURN/KEYPAD ENTER", "A"},
  };
  const std::vector<ScreenText> texts = PageTexts();
  ASSERT_TRUE(ShowsHowToPlay(texts));
  std::vector<ScreenText> expected;
  int y = kActionRowsY;
  for (const Row& r : rows) {
    expected.push_back({kActionColumnX, y, r.action});
    expected.push_back({kKeyColumnX, y, r.keys});
    expected.push_back({kPadColumnX, y, r.pad});
    y += kActionRowStep;
  }
  std::vector<ScreenText> table;
  for (const ScreenText& t : texts)
    if (t.y >= kActionRowsY && t.y < y) table.push_back(t);
  EXPECT_EQ(table, Sorted(expected));
  // The notes say what the gauge, the bomb, fast forward and LANK do, and
  // the foot how to leave; every text fits the screen.
  std::string notes;
  for (const ScreenText& t : texts) {
    EXPECT_LE(t.x + kTextCellPx * static_cast<int>(t.text.size()), 640) << t;
    if (t.y >= kNotesY && t.y < kLeaveLineY) notes += t.text + " ";
  }
  for (const char* word : {"ENERGY", "ITEMS REFILL", "BOMB: HOLD TO CHARGE", "LET GO TO THROW",
                           "FAST FORWARD", "THE RUN STAYS THE SAME", "LANK", "TOUGHER ENEMIES"})
    EXPECT_NE(notes.find(word), std::string::npos) << word << " in " << notes;
  EXPECT_NE(std::find(texts.begin(), texts.end(),
                      ScreenText{98, kLeaveLineY, "Z/RETURN/ESCAPE OR PAD A/B/BACK: BACK"}),
            texts.end());
}

// The fast forward and pause rows name the keys bound now, and the bomb row
// every key a run takes for the bomb. A line says that fast forward's key
// charges the bomb too, while it does: on its default Q, one of the bomb's
// extra keys.
TEST_F(HowToPlayTest, ThePageNamesTheReboundKeys) {
  struct Case {
    const char* pause;        // the keys bound; nullptr keeps the default
    const char* fastForward;  //
    const char* fastForwardRow;
    const char* pauseRow;
    const char* bombRow;
    const char* bombNote;  // nullptr: none
  };
  const Case cases[] = {
      {nullptr, nullptr, "Q HELD", "P", "X/C/A/S/D/Q/W",
       "IN A RUN Q (FAST FORWARD) ALSO CHARGES THE BOMB."},
      {"O", "E", "E HELD", "O", "X/C/A/S/D/Q/W", nullptr},
      {"Q", "Left Shift", "LEFT SHIFT HELD", "Q", "X/C/A/S/D/W", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fastForwardRow);
    ResetGlobals();
    LoadAssets();
    if (c.pause) {
      ASSERT_TRUE(RebindKey(kActionPause, ScanCodeNamed(c.pause)));
    }
    if (c.fastForward) {
      ASSERT_TRUE(RebindKey(kActionFastForward, ScanCodeNamed(c.fastForward)));
    }
    const std::vector<ScreenText> texts = PageTexts();
    const auto cell = [&texts](int row, int x) {
      for (const ScreenText& t : texts)
        if (t.x == x && t.y == kActionRowsY + kActionRowStep * row) return t.text;
      return std::string();
    };
    EXPECT_EQ(cell(kActionBomb, kKeyColumnX), c.bombRow);
    EXPECT_EQ(cell(kActionFastForward, kKeyColumnX), c.fastForwardRow);
    EXPECT_EQ(cell(kActionPause, kKeyColumnX), c.pauseRow);
    std::string note;
    for (const ScreenText& t : texts)
      if (t.y >= kNotesY && t.y < kLeaveLineY && t.text.find("FAST FORWARD)") != std::string::npos)
        note = t.text;
    EXPECT_EQ(note, c.bombNote ? c.bombNote : "");
  }
}

// Under the table, the keys that steer a replay being watched, each with
// what it does; the pause key's row names the key bound now.
TEST_F(HowToPlayTest, ThePageNamesTheKeysOfAReplayBeingWatched) {
  const char* const kWhat[] = {
      "PAUSE, GO ON",        "10 S BACK/ON; PAUSED, A FRAME",
      "1 MIN BACK/ON",       "A STAGE'S START BACK/ON",
      "THE RUN'S START/END", "SLOWER/FASTER: 1/4 TO 8X",
  };
  struct Case {
    const char* pause;  // nullptr keeps P
    const char* pauseRow;
  };
  for (const Case& c : {Case{nullptr, "P"}, Case{"O", "O"}}) {
    SCOPED_TRACE(c.pauseRow);
    ResetGlobals();
    LoadAssets();
    if (c.pause) {
      ASSERT_TRUE(RebindKey(kActionPause, ScanCodeNamed(c.pause)));
    }
    const std::vector<std::string> keys = {c.pauseRow,        "LEFT/RIGHT", "DOWN/UP",
                                           "PAGEUP/PAGEDOWN", "HOME/END",   ",/."};
    std::vector<ScreenText> expected;
    for (size_t i = 0; i < keys.size(); i++) {
      const int y = kWatchRowsY + kWatchRowStep * static_cast<int>(i);
      expected.push_back({kWatchKeyX, y, keys[i]});
      expected.push_back({kWatchWhatX, y, kWhat[i]});
    }
    std::vector<ScreenText> rows;
    for (const ScreenText& t : PageTexts())
      if (t.y >= kWatchRowsY && t.y < kNotesY) rows.push_back(t);
    EXPECT_EQ(rows, Sorted(expected));
    // Between the tables, and above the notes.
    EXPECT_GT(kWatchHeadingY, kActionRowsY + 10 * kActionRowStep + kTextCellPx);
    EXPECT_GE(kNotesY, kWatchRowsY + 5 * kWatchRowStep + kTextCellPx);
  }
}

// Each way out returns to the title, which plays on: a press of fire,
// Return, Enter, the pad's B or Back, or Esc, which quits nothing.
TEST_F(HowToPlayTest, EachWayOutReturnsToTheTitleWithoutQuitting) {
  struct Case {
    const char* name;
    int bits, key;
  };
  const Case cases[] = {
      {"fire", kPadFire, 0},     {"B", kPadSpecial, 0},      {"Back", kPadQ, 0},
      {"Return", 0, kKeyReturn}, {"Enter", 0, kKeyPadEnter}, {"Esc", 0, kKeyEsc},
  };
  for (const Case& c : cases) {
    ResetGlobals();
    LoadAssets();
    PadScript s = ToThePage();
    s.Hold(0, 3);
    const long leaveAt = s.Frames();
    s.Hold(c.bits, 1).Hold(0, 2);
    // Back up to START and choose it: the title took every press.
    s.Tap(kPadUp).Tap(kPadUp).Tap(kPadUp).Tap(kPadFire);
    std::string story;
    s.Play([&](long flips) {
      if (c.key) headless::SetKey(c.key, flips == leaveAt);
      Note(story);
      if (flips > s.Frames() + 20) headless::SetKey(kKeyEsc, true);
    });
    gs.menuPage = 0;
    TitleMenu();
    EXPECT_EQ(story, "TPT") << c.name;
    EXPECT_EQ(gs.quitRequested, 0) << c.name;
    EXPECT_EQ(gs.playMode, kPlayNormal) << c.name;
    EXPECT_EQ(gs.stage, 1) << c.name;
  }
}

// The press that opened the page, or any way-out key already down, does not
// leave it: only a press after a release does.
TEST_F(HowToPlayTest, KeysHeldAsThePageOpensWaitForARelease) {
  struct Case {
    const char* name;
    int bits, key;
  };
  const Case cases[] = {{"fire", kPadFire, 0},
                        {"fire and B", kPadFire | kPadSpecial, 0},
                        {"fire and Back", kPadFire | kPadQ, 0},
                        {"Return", 0, kKeyReturn},
                        {"Esc", 0, kKeyEsc}};
  for (const Case& c : cases) {
    ResetGlobals();
    LoadAssets();
    gs.heldFire = 1;  // as the title leaves it on the press that opened the page
    headless::SetPad(c.bits);
    if (c.key) headless::SetKey(c.key, true);
    int pageFrames = 0;
    headless::OnFlip([&](long flips) {
      pageFrames += PageShown() ? 1 : 0;
      const bool held = flips < 30;
      headless::SetPad(held ? c.bits : flips == 32 ? kPadFire : 0);
      if (c.key) headless::SetKey(c.key, held);
      if (flips > 100) headless::SetWindowClosing(true);  // a limit no test needs
    });
    HowToPlayPage();
    EXPECT_EQ(pageFrames, 32) << c.name;  // held through 30 frames, left on the press after
    EXPECT_EQ(gs.windowClosing, 0) << c.name;
  }
}

// Fire leaves the page on the frame it is pressed; Esc only once let go, so
// that the title it returns to never sees it down.
TEST_F(HowToPlayTest, EscLeavesOnceLetGo) {
  headless::SetPad(0);
  long leftAt = 0;
  headless::OnFlip([&](long flips) {
    headless::SetKey(kKeyEsc, flips >= 2 && flips < 6);
    leftAt = flips;
  });
  HowToPlayPage();
  EXPECT_EQ(leftAt, 6);  // Esc down from frame 3 to 6, seen up on frame 7
  EXPECT_EQ(IsKeyDown(kKeyEsc), 0);
}

// A first start, with no saved file at all, opens on the page, even with fire
// held from before; after it the title, and the page only from the menu.
// With any saved file present the program opens on the title.
TEST_F(HowToPlayTest, AFirstStartOpensOnThePageOnce) {
  struct Case {
    const char* name;
    const char* savedFile;
    const char* story;
  };
  const Case cases[] = {
      {"empty folder", nullptr, "PT"},
      {"a score", "score3.dat", "T"},
      {"a reached stage", "start0.dat", "T"},
      {"a replay", "replay2.dat", "T"},
  };
  int folders = 0;
  for (const Case& c : cases) {
    ResetGlobals();
    const std::string folder = "program" + std::to_string(folders++) + "/";
    std::filesystem::create_directory(folder);
    SetSaveFolder(folder);
    if (c.savedFile) WriteFile(folder + c.savedFile, "0\n");
    std::string story;
    bool played = false;
    headless::SetPad(kPadFire);  // held as the program starts
    headless::OnFlip([&](long flips) {
      Note(story);
      // Fire held to frame 10, then pressed on 12 and 14: a first start
      // leaves the page on 12; the title's START then waits for 14.
      headless::SetPad(flips < 10 || flips == 12 || flips == 14 ? kPadFire : 0);
      played |= gs.replayFrame > kReplayStart;
      if (gs.replayFrame > kReplayStart + 2) headless::SetKey(kKeySpace, true);  // leave the run
      if (gs.currentMusic == 0 && gs.replayFrame > kReplayStart) {
        headless::SetKey(kKeySpace, false);
        headless::SetKey(kKeyEsc, flips % 2 == 0);  // back on the title: quit
      }
    });
    EXPECT_EQ(GameMain(), 0) << c.name;
    EXPECT_TRUE(played) << c.name << ": no run was played";
    // The run's frames read as '.', and the title after it shows no page.
    EXPECT_EQ(story, std::string(c.story) + ".T") << c.name;
  }
}

// The stage-select page says what LANK does, under its rows; the main page
// does not.
TEST_F(HowToPlayTest, TheStageSelectPageSaysWhatLankDoes) {
  const ScreenText note{kLankNoteX, kLankNoteY, kLankNote};
  std::vector<std::vector<ScreenText>> frames;
  PadScript s;
  s.Hold(0, 1).Tap(kPadDown).Tap(kPadDown).Tap(kPadFire).Hold(0, 1);
  s.Play([&](long flips) {
    frames.push_back(ReadTexts(headless::ShownFrame()));
    if (flips >= s.Frames()) headless::SetKey(kKeyEsc, true);
  });
  gs.menuPage = 0;
  TitleMenu();
  ASSERT_GE(frames.size(), 8u);
  const auto has = [&note](const std::vector<ScreenText>& f) {
    return std::find(f.begin(), f.end(), note) != f.end();
  };
  EXPECT_FALSE(has(frames.front()));
  EXPECT_TRUE(has(frames.back()));
  EXPECT_GT(kLankNoteY, kMenuRowsY + 2 * kMenuRowStep);  // under the page's three rows
  EXPECT_LE(kLankNoteX + kTextCellPx * static_cast<int>(sizeof kLankNote - 1), 640);
}

// Key and button names from outside the game come out in glyphs the font has.
TEST(ScreenLabelTest, NamesAreCapitalsAndUnknownCharactersOneQuestionMark) {
  struct Case {
    const char* name;
    const char* label;
  };
  const Case cases[] = {{"Keypad Enter", "KEYPAD ENTER"},
                        {"D-pad up", "D-PAD UP"},
                        {"`", "?"},         // no glyph above '_'
                        {"\xc3\x9c", "?"},  // a German layout's U-umlaut: one character
                        {"Right Alt", "RIGHT ALT"},
                        {"", ""}};
  for (const Case& c : cases) EXPECT_EQ(ScreenLabel(c.name), c.label) << c.name;
  EXPECT_EQ(ScreenLabel(nullptr), "");
}

}  // namespace
