#include <gtest/gtest.h>

#include <vector>

#include "assets/assets.h"
#include "assets/title_layout.h"
#include "common/screen_text.h"
#include "frame/frame.h"
#include "frame/replay.h"
#include "game_fixture.h"
#include "pad_script.h"
#include "shell/menu_keys.h"
#include "shell/screens.h"
#include "world/stage_data.h"

namespace {

// The stage the stage-select page shows on its STAGE row; 0 on other pages.
int32_t ShownStage() {
  for (const ScreenText& t : ReadTexts(headless::ShownFrame()))
    if (t.y == kMenuRowsY && t.x >= kMenuNumberX) return std::atoi(t.text.c_str());
  return 0;
}

class TitleMenuTest : public GameTest {
 protected:
  // Plays the script through one call of the menu.
  void Run(const PadScript& script) {
    script.Play();
    gs.menuPage = 0;
    TitleMenu();
  }
  // Whatever `before` does, then down to STAGE SELECT and into it.
  static PadScript ToStageSelect(PadScript before = PadScript()) {
    before.Tap(kPadDown).Tap(kPadDown).Tap(kPadFire);
    return before;
  }
};

TEST_F(TitleMenuTest, StartBeginsANormalRunAtStageOne) {
  Run(PadScript().Tap(kPadFire));
  EXPECT_EQ(gs.stage, 1);
  EXPECT_EQ(gs.playMode, kPlayNormal);
  EXPECT_EQ(gs.quitRequested, 0);
  EXPECT_EQ(gs.stageFrame, 0);
}

// Return and the keypad's Enter choose as fire does, on both pages, once per
// press: pressed on frame 1, released on 2, pressed again on 3.
TEST_F(TitleMenuTest, ReturnAndEnterChooseAsFireDoes) {
  for (const int key : {kKeyReturn, kKeyPadEnter}) {
    ResetGlobals();
    headless::SetKey(key, false);
    PadScript().Hold(kPadDown, 1).Hold(0, 1).Hold(kPadDown, 1).Hold(0, 6).Play([key](long flips) {
      headless::SetKey(key, flips == 4 || flips == 6);
    });
    gs.menuPage = 0;
    TitleMenu();
    // STAGE SELECT, then its first row: a stage select run.
    EXPECT_EQ(gs.playMode, kPlayStageSelect) << key;
    EXPECT_EQ(gs.stage, 1) << key;
    EXPECT_EQ(gs.quitRequested, 0) << key;
  }
}

TEST_F(TitleMenuTest, AHeldReturnWaitsForARelease) {
  gs.heldFire = 1;
  headless::SetKey(kKeyReturn, true);
  PadScript().Hold(0, 20).Hold(kPadDown, 1).Hold(0, 1).Tap(kPadFire).Play([](long flips) {
    headless::SetKey(kKeyReturn, flips < 10);
  });
  gs.menuPage = 0;
  TitleMenu();
  EXPECT_EQ(gs.playMode, kPlayReplay);  // the held Return chose nothing
}

TEST_F(TitleMenuTest, AHeldKeyActsOnce) {
  // Down held for 30 frames moves one row: fire then chooses REPLAY.
  Run(PadScript().Hold(kPadDown, 30).Hold(0, 1).Tap(kPadFire));
  EXPECT_EQ(gs.playMode, kPlayReplay);
  EXPECT_EQ(gs.stage, 1);
}

TEST_F(TitleMenuTest, KeysHeldBeforeTheMenuWaitForARelease) {
  gs.heldFire = 1;
  Run(PadScript().Hold(kPadFire, 20).Hold(0, 1).Hold(kPadDown, 1).Hold(0, 1).Tap(kPadFire));
  EXPECT_EQ(gs.playMode, kPlayReplay);  // the held fire chose nothing
}

TEST_F(TitleMenuTest, CursorAndDifficultyWrap) {
  Run(PadScript().Tap(kPadUp).Tap(kPadLeft).Tap(kPadLeft).Tap(kPadFire));
  // Up from START wraps to END.
  EXPECT_EQ(gs.quitRequested, 1);
  EXPECT_EQ(gs.stage, 0);
  EXPECT_EQ(gs.difficulty, kInsane);  // NORMAL, EASY, INSANE
}

TEST_F(TitleMenuTest, EndLeavesWithoutDrawingItsFrame) {
  PadScript s;
  s.Tap(kPadUp).Hold(kPadFire, 1);
  s.Play();
  TitleMenu();
  EXPECT_EQ(gs.quitRequested, 1);
  EXPECT_EQ(gs.stageExit, 1);
  EXPECT_EQ(headless::FlipCount(), 2);  // the Up frame and its release only
}

TEST_F(TitleMenuTest, EscQuits) {
  headless::SetKey(kKeyEsc, true);
  Run(PadScript());
  EXPECT_EQ(gs.quitRequested, 1);
  EXPECT_EQ(gs.stage, 0);
}

TEST_F(TitleMenuTest, StageChoiceWrapsWithinTheReachedStages) {
  struct Case {
    int reached;
    int taps;
    int bit;
    int stage;
  };
  const Case cases[] = {
      {5, 1, kPadLeft, 5},  {5, 2, kPadRight, 3}, {5, 5, kPadRight, 1}, {1, 3, kPadLeft, 1},
      {1, 2, kPadRight, 1}, {0, 2, kPadLeft, 1},  {0, 1, kPadRight, 1},
  };
  for (const Case& c : cases) {
    ResetGlobals();
    gs.reachedStage[1] = c.reached;
    PadScript s = ToStageSelect();
    for (int i = 0; i < c.taps; i++) s.Tap(c.bit);
    Run(s.Tap(kPadFire));
    EXPECT_EQ(gs.stage, c.stage) << "reached " << c.reached << " taps " << c.taps;
    EXPECT_EQ(gs.playMode, kPlayStageSelect);
  }
}

TEST_F(TitleMenuTest, LankFollowsAHeldKeyWithinItsRange) {
  // Long enough to step past either end.
  const int kLongHold = kRepeatDelayFrames + (kMaxSelectRank + 10) * kRepeatEveryFrames;
  gs.reachedStage[1] = 3;
  Run(ToStageSelect().Tap(kPadDown).Hold(kPadRight, kLongHold).Hold(0, 1).Tap(kPadFire));
  EXPECT_EQ(gs.selectRank, 100);
  EXPECT_EQ(gs.stage, 1);  // fire on the LANK row starts the chosen stage
  EXPECT_EQ(gs.playMode, kPlayStageSelect);

  ResetGlobals();
  gs.selectRank = 3;
  Run(ToStageSelect().Tap(kPadDown).Hold(kPadLeft, kLongHold).Tap(kPadFire));
  EXPECT_EQ(gs.selectRank, 0);
}

// Left or Right held on a value steps it on the press, then, still held,
// once more after the delay and on at the repeat rate; a short tap (a 50 ms
// one is three frames) steps once. Counted in frames: a clock that runs
// far ahead of them repeats no sooner.
TEST_F(TitleMenuTest, AHeldValueKeyStepsOnceThenRepeatsAfterADelay) {
  // About a third of a second at the frame rate, then a step every few frames.
  EXPECT_GE(kRepeatDelayFrames * kFrameMs, 250);
  EXPECT_LE(kRepeatDelayFrames * kFrameMs, 500);
  EXPECT_GE(kRepeatEveryFrames, 2);
  EXPECT_LE(kRepeatEveryFrames, 6);
  struct Value {
    const char* name;
    bool stageSelect;
    int downs;  // rows down from the page's top
    int32_t (*read)();
  };
  const Value values[] = {
      {"difficulty", false, 0, [] { return gs.difficulty; }},
      {"stage", true, 0, [] { return ShownStage(); }},
      {"LANK", true, 1, [] { return gs.selectRank; }},
  };
  constexpr int kHold = 60, kTap = 3;
  std::vector<long> repeats = {0};  // frames after the press that step
  for (long f = kRepeatDelayFrames; f < kHold; f += kRepeatEveryFrames) repeats.push_back(f);
  for (const int msPerRead : {1, 500}) {
    for (const Value& v : values) {
      for (const int held : {kTap, kHold}) {
        SCOPED_TRACE(testing::Message() << v.name << " held " << held << " frames, clock "
                                        << msPerRead << " ms a read");
        ResetGlobals();
        LoadAssets();  // the font, to read the stage shown
        headless::SetClock(0, msPerRead);
        gs.reachedStage[1] = kStageCount;
        PadScript s = v.stageSelect ? ToStageSelect() : PadScript().Hold(0, 1);
        for (int i = 0; i < v.downs; i++) s.Tap(kPadDown);
        const long pressAt = s.Frames();
        s.Hold(kPadRight, held).Hold(0, 5);
        std::vector<long> steps;
        int32_t last = 0;
        s.Play([&](long flips) {
          const int32_t now = v.read();
          if (flips > pressAt && now != last) steps.push_back(flips - 1 - pressAt);
          last = now;
          if (flips >= s.Frames()) headless::SetKey(kKeyEsc, true);
        });
        gs.menuPage = 0;
        TitleMenu();
        EXPECT_EQ(steps, held == kTap ? std::vector<long>{0} : repeats);
      }
    }
  }
}

// Left or Right pressed on one page and still held as the next opens steps
// nothing there, however long it stays down.
TEST_F(TitleMenuTest, AValueKeyHeldAcrossAPageTurnWaitsForARelease) {
  constexpr int kLong = kRepeatDelayFrames + 10 * kRepeatEveryFrames;
  // Into STAGE SELECT: Right steps the difficulty to HARD, then stays down
  // over the stage row; fire there starts the stage shown.
  PadScript into;
  into.Tap(kPadDown).Tap(kPadDown).Hold(kPadRight, 1).Hold(kPadRight | kPadFire, 1);
  into.Hold(kPadRight, kLong).Hold(0, 1).Tap(kPadFire);
  // Out by RETURN: Right pressed there stays down over the difficulty;
  // START then starts a run on the difficulty shown.
  PadScript out = ToStageSelect();
  out.Tap(kPadUp).Hold(kPadRight, 1).Hold(kPadRight | kPadFire, 1);
  out.Hold(kPadRight, kLong).Hold(0, 1).Tap(kPadFire);
  // Through HOW TO PLAY: Right steps to HARD, stays down over the page and
  // back on the title; Up to START then starts a run on the difficulty shown.
  PadScript page;
  page.Tap(kPadDown).Tap(kPadDown).Tap(kPadDown).Hold(kPadRight, 1).Hold(kPadRight | kPadFire, 1);
  page.Hold(kPadRight, 3).Hold(kPadRight | kPadFire, 1).Hold(kPadRight, kLong).Hold(0, 1);
  page.Tap(kPadUp).Tap(kPadUp).Tap(kPadUp).Tap(kPadFire);
  struct Case {
    const char* name;
    PadScript script;
    int32_t playMode, difficulty;
  };
  const Case cases[] = {{"into STAGE SELECT", into, kPlayStageSelect, kHard},
                        {"out of STAGE SELECT", out, kPlayNormal, kNormal},
                        {"through HOW TO PLAY", page, kPlayNormal, kHard}};
  for (const Case& c : cases) {
    ResetGlobals();
    gs.reachedStage[kNormal] = gs.reachedStage[kHard] = 5;
    Run(c.script);
    EXPECT_EQ(gs.playMode, c.playMode) << c.name;
    EXPECT_EQ(gs.difficulty, c.difficulty) << c.name;
    EXPECT_EQ(gs.stage, 1) << c.name;
  }
}

TEST_F(TitleMenuTest, ReturnKeepsDifficultyAndLank) {
  gs.selectRank = 40;
  gs.reachedStage[2] = 4;
  PadScript s;
  s.Tap(kPadRight).Tap(kPadDown).Tap(kPadDown).Tap(kPadFire);  // HARD, then STAGE SELECT
  s.Tap(kPadUp).Tap(kPadFire);                                 // RETURN
  s.Tap(kPadFire);                                             // START
  Run(s);
  EXPECT_EQ(gs.difficulty, kHard);
  EXPECT_EQ(gs.selectRank, 40);
  EXPECT_EQ(gs.playMode, kPlayNormal);
  EXPECT_EQ(gs.menuPage, 0);
}

TEST_F(TitleMenuTest, DifficultyChangesTheStageRangeAtOnce) {
  gs.reachedStage[1] = 0;
  gs.reachedStage[0] = 7;
  PadScript s;
  s.Tap(kPadLeft);  // EASY
  Run(ToStageSelect(s).Tap(kPadLeft).Tap(kPadFire));
  EXPECT_EQ(gs.stage, 7);
}

TEST_F(TitleMenuTest, ReplayLoadsTheChosenDifficultysFile) {
  std::string bytes(kReplayBytes, '\0');
  bytes[kReplayStart + 1] = 0x10;
  WriteFile("replay3.dat", bytes);
  Run(PadScript().Tap(kPadLeft).Tap(kPadLeft).Tap(kPadDown).Tap(kPadFire));
  EXPECT_EQ(gs.difficulty, kInsane);
  EXPECT_EQ(gs.playMode, kPlayReplay);
  EXPECT_EQ(ReplayFileBytes()[kReplayStart + 1], 0x10);
}

// Every move of the cursor, the difficulty or the stage blips sndHit; LANK
// and the choices do not. REPLAY alone sounds sndCursol.
TEST_F(TitleMenuTest, MovesBlipAndReplayHasItsOwnSound) {
  struct Case {
    const char* name;
    PadScript script;
    int hits, cursols;
  };
  const Case cases[] = {
      {"cursor and difficulty",
       PadScript().Tap(kPadDown).Tap(kPadUp).Tap(kPadRight).Tap(kPadLeft).Tap(kPadFire), 4, 0},
      {"replay", PadScript().Tap(kPadDown).Tap(kPadFire), 1, 1},
      {"stage select",  // 2 moves down to it, 2 stage moves, down, LANK held, up
       ToStageSelect()
           .Tap(kPadRight)
           .Tap(kPadLeft)
           .Tap(kPadDown)
           .Hold(kPadRight, 5)
           .Hold(kPadLeft, 5)
           .Hold(0, 1)
           .Tap(kPadUp)
           .Tap(kPadFire),
       6, 0},
  };
  for (const Case& c : cases) {
    ResetGlobals();
    gs.reachedStage[1] = 3;
    Run(c.script);
    EXPECT_EQ(gs.quitRequested, 0) << c.name;
    EXPECT_EQ(Plays(gs.sndHit), c.hits) << c.name;
    EXPECT_EQ(Plays(gs.sndCursol), c.cursols) << c.name;
  }
}

TEST_F(TitleMenuTest, TheTitlePlaysItsMusic) {
  SelectMusic(1);  // as a stage leaves it
  Run(PadScript().Tap(kPadFire));
  EXPECT_EQ(gs.currentMusic, 0);
  EXPECT_EQ(headless::MusicLog().back(), "play data/titl.mid 3");
}

// The cursor ">" stands at x 164 on both pages, 16 pixels a row from y 336.
TEST_F(TitleMenuTest, TheCursorStandsLeftOfItsRow) {
  LoadAssets();
  gs.reachedStage[1] = 2;
  PadScript s;
  s.Tap(kPadDown).Tap(kPadDown).Tap(kPadDown).Tap(kPadUp).Tap(kPadFire);  // into STAGE SELECT
  s.Tap(kPadDown).Tap(kPadDown).Tap(kPadFire);                            // RETURN
  std::vector<ScreenText> cursors;
  s.Play([&](long flips) {
    for (const ScreenText& t : ReadTexts(headless::ShownFrame()))
      if (t.text == ">" && (cursors.empty() || !(cursors.back() == t))) cursors.push_back(t);
    if (flips >= s.Frames()) headless::SetKey(kKeyEsc, true);
  });
  gs.menuPage = 0;
  TitleMenu();
  const std::vector<ScreenText> expected = {
      {164, 352, ">"}, {164, 368, ">"}, {164, 384, ">"}, {164, 368, ">"},  // main page
      {164, 336, ">"}, {164, 352, ">"}, {164, 368, ">"},                   // stage select
      {164, 336, ">"}};                                                    // main again
  EXPECT_EQ(cursors, expected);
}

}  // namespace
