#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "assets/result_layout.h"
#include "assets/sprites.h"
#include "busy_pad.h"
#include "common/screen_text.h"
#include "frame/replay.h"
#include "game_fixture.h"
#include "pad_script.h"
#include "run/run_game.h"
#include "run/state_hash.h"
#include "shell/program.h"
#include "world/stage_clear.h"

namespace {

class ProgramTest : public GameTest {
 protected:
  // A program that has run before: it opens on the title, not on HOW TO PLAY
  // (how_to_play_test covers a first start).
  void SetUp() override {
    GameTest::SetUp();
    WriteFile("start0.dat", "0\n");
  }
  void TearDown() override {
    WatchRunFrames(nullptr);
    GameTest::TearDown();
  }
};

// Menu scripts start with a frame of no input: a key held at start-up is
// ignored until released.
PadScript Menu() { return PadScript().Hold(0, 1); }

TEST_F(ProgramTest, EndQuitsWithNothingPlayedOrWritten) {
  Menu().Tap(kPadUp).Tap(kPadFire).Play();
  EXPECT_EQ(GameMain(), 0);
  EXPECT_EQ(headless::WindowTitle(), "MORVANE");
  EXPECT_FALSE(headless::Initialised());  // the kit was shut down
  EXPECT_EQ(gs.quitRequested, 1);
  EXPECT_EQ(gs.difficulty, kNormal);
  // The run set-up still ran once, with no stage to play.
  EXPECT_EQ(player.rec.lives(), kRunLives);
  EXPECT_EQ(gs.replayFrame, kReplayStart);
  for (const auto& call : headless::SoundLog()) EXPECT_NE(call.handle, gs.sndBak3);
  for (const char* f : {"start1.dat", "score1.dat", "replay1.dat"}) EXPECT_FALSE(Exists(f)) << f;
}

TEST_F(ProgramTest, FireHeldAtStartDoesNothingUntilReleased) {
  // Fire held through start-up and 10 menu frames, then released and pressed:
  // only that press starts the run, which Space then abandons.
  headless::SetPad(kPadFire);
  long started = -1;
  headless::OnFlip([&](long flips) {
    if (flips < 10) headless::SetPad(kPadFire);
    if (flips == 10) headless::SetPad(0);
    if (flips == 11) headless::SetPad(kPadFire);
    if (flips == 12) headless::SetPad(0);
    if (started < 0 && gs.replayFrame > kReplayStart) started = flips;
    if (flips == 20) headless::SetKey(kKeySpace, true);  // abandon the run
    if (flips == 21) {
      headless::SetKey(kKeySpace, false);
      headless::SetKey(kKeyEsc, true);  // and quit from the title
    }
  });
  EXPECT_EQ(GameMain(), 0);
  EXPECT_EQ(started, 13);  // the run's first frame followed the second press
  EXPECT_EQ(gs.runResult, kRunAbandoned);
  EXPECT_FALSE(Exists("score1.dat"));
}

// Starts a run from the menu script, gives it `score` points on its 8th
// frame and lets the tank run dry three times; Esc is held once the result
// screen has shown `resultFrames` frames.
void PlayToGameOver(const PadScript& menu, int score, long resultFrames, long* gameOverAt) {
  *gameOverAt = 0;
  menu.Play([=](long flips) {
    if (gs.replayFrame == 40) gs.score = score;
    if (gs.runResult == kRunGameOver && *gameOverAt == 0) *gameOverAt = flips;
    if (*gameOverAt && flips >= *gameOverAt + resultFrames) headless::SetKey(kKeyEsc, true);
  });
}

TEST_F(ProgramTest, ANewBestIsSavedWithItsReplayAndEscAfterTheResultQuits) {
  WriteFile("score1.dat", "100\n");
  long gameOverAt = 0;
  PlayToGameOver(Menu().Tap(kPadFire), 5000, 150, &gameOverAt);
  EXPECT_EQ(GameMain(), 0);
  EXPECT_EQ(gs.hiScore[1], 5000);
  EXPECT_EQ(ReadFile("score1.dat"), "5000\n");
  EXPECT_EQ(ReadFile("replay1.dat").size(), static_cast<size_t>(kReplayBytes));
  // The game over screen ran all its 200 frames, then Esc ended the program.
  EXPECT_EQ(headless::FlipCount(), gameOverAt + 200);
}

TEST_F(ProgramTest, OnlyNormalPlaySavesABestScore) {
  struct Case {
    const char* name;
    PadScript menu;
    int score;
    bool saved;
  };
  const Case cases[] = {
      {"normal, no better", Menu().Tap(kPadFire), 100, false},
      {"normal, better", Menu().Tap(kPadFire), 101, true},
      {"replay", Menu().Tap(kPadDown).Tap(kPadFire), 5000, false},
      {"stage select", Menu().Tap(kPadDown).Tap(kPadDown).Tap(kPadFire).Tap(kPadFire), 5000, false},
  };
  for (const Case& c : cases) {
    ResetGlobals();
    WriteFile("score1.dat", "100\n");
    std::remove("replay1.dat");
    long gameOverAt = 0;
    PlayToGameOver(c.menu, c.score, 1, &gameOverAt);
    EXPECT_EQ(GameMain(), 0) << c.name;
    EXPECT_GT(gameOverAt, 0) << c.name;
    EXPECT_EQ(ReadFile("score1.dat"), c.saved ? "101\n" : "100\n") << c.name;
    EXPECT_EQ(Exists("replay1.dat"), c.saved) << c.name;
  }
}

// What the result screens showed: frames with their caption, how many of
// them carried NEW HI-SCORE under the score, and how many did not draw their
// backdrop first.
struct ResultFrames {
  int shown = 0, newRecord = 0, bare = 0;
  void See(const char* caption, int backdrop) {
    const std::vector<headless::DrawCall>& frame = headless::ShownFrame();
    bool captioned = false, record = false;
    for (const ScreenText& t : ReadTexts(frame)) {
      captioned |= t.text == caption;
      record |= t == ScreenText{kNewRecordX, kNewRecordY, kNewRecordText};
      EXPECT_FALSE(t.text == kNewRecordText &&
                   !(t == ScreenText{kNewRecordX, kNewRecordY, kNewRecordText}))
          << t;
    }
    if (!captioned) return;
    shown++;
    newRecord += record;
    const auto image = std::find_if(frame.begin(), frame.end(), [](const headless::DrawCall& d) {
      return d.op == headless::Op::Image;
    });
    bare += image == frame.end() || image->handle != backdrop;
  }
};

TEST_F(ProgramTest, GameOverSaysNewHiScoreExactlyWhenTheRunSetTheRecord) {
  struct Case {
    const char* name;
    PadScript menu;
    int score;
    bool abandon, record;
  };
  const PadScript normal = Menu().Tap(kPadFire), replay = Menu().Tap(kPadDown).Tap(kPadFire);
  const PadScript select = Menu().Tap(kPadDown).Tap(kPadDown).Tap(kPadFire).Tap(kPadFire);
  const Case cases[] = {
      {"normal, better", normal, 101, false, true}, {"normal, equal", normal, 100, false, false},
      {"normal, worse", normal, 7, false, false},   {"replay", replay, 5000, false, false},
      {"stage select", select, 5000, false, false}, {"abandoned", normal, 5000, true, false},
  };
  for (const Case& c : cases) {
    ResetGlobals();
    WriteFile("score1.dat", "100\n");
    ResultFrames seen;
    bool spaced = false;
    c.menu.Play([&](long) {
      if (gs.replayFrame == 40) gs.score = c.score;
      if (c.abandon && gs.replayFrame == 60) {
        headless::SetKey(kKeySpace, true);
        spaced = true;
      }
      seen.See("GAME OVER", gameOverBackground);
      // Esc once the title is back, or once game over has stood its 200 frames.
      if ((spaced && gs.currentMusic == 0) || seen.shown == 200) {
        headless::SetKey(kKeySpace, false);
        headless::SetKey(kKeyEsc, true);
      }
    });
    EXPECT_EQ(GameMain(), 0) << c.name;
    EXPECT_EQ(gs.runResult, c.abandon ? kRunAbandoned : kRunGameOver) << c.name;
    EXPECT_EQ(seen.shown, c.abandon ? 0 : 200) << c.name;
    EXPECT_EQ(seen.newRecord, c.record ? 200 : 0) << c.name;
    EXPECT_EQ(seen.bare, 0) << c.name;
    EXPECT_EQ(ReadFile("score1.dat"), c.record ? "101\n" : "100\n") << c.name;
  }
}

TEST_F(ProgramTest, ClosingTheWindowAbandonsTheRunAndExits) {
  WriteFile("score1.dat", "1\n");
  Menu().Tap(kPadFire).Play([](long flips) {
    if (gs.replayFrame == 40) gs.score = 777;
    if (flips == 30) headless::SetWindowClosing(true);
  });
  EXPECT_EQ(GameMain(), 0);
  EXPECT_EQ(gs.runResult, kRunAbandoned);
  EXPECT_EQ(ReadFile("score1.dat"), "1\n");
  EXPECT_FALSE(Exists("replay1.dat"));
  // Closed during frame 30's flip, seen by frame 31's message pump.
  EXPECT_EQ(headless::FlipCount(), 31);
}

// Plays the program through two runs, each chosen with START and abandoned
// with Space after `frames` frames of busy input, then quits from the title.
// `eachRunFrame` sees the end of every frame of a run, `eachTitleFrame`
// every frame the title shows.
void PlayTwoRuns(int32_t frames, const std::function<void()>& eachRunFrame,
                 const std::function<void(long flips)>& eachTitleFrame) {
  int runsOver = 0;
  long titleFrames = 0;
  WatchRunFrames([=, &runsOver] {
    const int32_t frame = gs.replayFrame - kReplayStart;
    eachRunFrame();
    headless::SetPad(gs.stage == 0 ? 0 : BusyPad(frame));
    if (frame == frames) headless::SetKey(kKeySpace, true);
    if (gs.stage == 0) runsOver++;
  });
  headless::SetPad(0);
  headless::OnFlip([=, &runsOver, &titleFrames](long flips) {
    if (flips > 100000) headless::SetKey(kKeyEsc, true);  // a limit no test needs
    if (gs.currentMusic != 0) return;                     // a frame of a run
    eachTitleFrame(flips);
    headless::SetKey(kKeySpace, false);
    headless::SetPad(++titleFrames % 2 ? kPadFire : 0);  // START on the title's second frame
    if (runsOver == 2) headless::SetKey(kKeyEsc, true);
  });
  EXPECT_EQ(GameMain(), 0);
  WatchRunFrames(nullptr);
}

// The random generator is seeded afresh before every run, so two runs in one
// program with the same input are the same run.
TEST_F(ProgramTest, EveryRunStartsFromTheSameSeed) {
  std::vector<std::vector<uint64_t>> runs;
  std::vector<uint32_t> seeds;  // after the first and the last frame of each run
  PlayTwoRuns(
      1200,
      [&] {
        if (gs.replayFrame - kReplayStart == 1) {
          runs.emplace_back();
          seeds.push_back(RandomSeed());
        }
        if (gs.stage == 0) seeds.push_back(RandomSeed());
        runs.back().push_back(StateHash());
      },
      [](long) {});
  ASSERT_EQ(runs.size(), 2u);
  ASSERT_EQ(runs[0].size(), 1201u);
  EXPECT_NE(seeds[0], seeds[1]);  // the first run drew numbers
  for (size_t f = 0; f < runs[0].size(); f++)
    ASSERT_EQ(runs[1][f], runs[0][f]) << "the second run parts from the first at frame " << f + 1;
}

// sndBak3 sounds once as each run starts, after the title's last frame; a
// program that quits from the title plays it no more.
TEST_F(ProgramTest, EveryRunStartsWithItsSound) {
  struct Title {
    int bak3;
    long lastFlip;
  };
  std::vector<Title> titles;
  bool inTitle = false;
  PlayTwoRuns(
      3, [&] { inTitle = false; },
      [&](long flips) {
        if (!inTitle) titles.push_back({gs.sndBak3, 0});  // the title's own sound bank
        inTitle = true;
        titles.back().lastFlip = flips;
      });
  ASSERT_EQ(titles.size(), 3u);
  for (size_t i = 0; i < titles.size(); i++) {
    std::vector<long> plays;
    for (const auto& call : headless::SoundLog())
      if (call.handle == titles[i].bak3) plays.push_back(call.frame);
    const std::vector<long> expected =
        i < 2 ? std::vector<long>{titles[i].lastFlip} : std::vector<long>{};
    EXPECT_EQ(plays, expected) << "title " << i;
  }
}

// A run completed in normal play stores its new best with its replay; the
// ending then plays music 3 for its 800 frames, and the title its own music.
// Plays a run that clears every stage at once and scores 5000 on the last;
// `afterTheRun` sees every frame from the run's end, until the title is back
// and Esc quits.
void CompleteARun(std::function<void()> afterTheRun) {
  bool runOver = false;
  WatchRunFrames([&] {
    if (gs.stage == 13) gs.score = 5000;
    if (gs.stageFrame == 1) gs.clearCounter = kClearLastFrame + 1;  // every stage cleared at once
    runOver = gs.stage == 0;
  });
  Menu().Tap(kPadFire).Play([&](long) {
    if (!runOver) return;
    afterTheRun();
    if (gs.currentMusic == 0) headless::SetKey(kKeyEsc, true);  // back at the title: quit
  });
  EXPECT_EQ(GameMain(), 0);
}

TEST_F(ProgramTest, ACompletedRunSavesItsBestThenShowsTheEnding) {
  WriteFile("score1.dat", "100\n");
  std::vector<int32_t> musicAfterTheRun;
  ResultFrames completed, theEnd;
  CompleteARun([&] {
    musicAfterTheRun.push_back(gs.currentMusic);
    completed.See("COMPLETED!", endingBackground);
    theEnd.See("THE END", endingBackground);
  });
  EXPECT_EQ(gs.hiScore[1], 5000);
  EXPECT_EQ(ReadFile("score1.dat"), "5000\n");
  EXPECT_EQ(ReadFile("replay1.dat").size(), static_cast<size_t>(kReplayBytes));
  std::vector<int32_t> expected(800, 3);
  expected.push_back(0);
  EXPECT_EQ(musicAfterTheRun, expected);
  // The record is told with the score, over the ending's own picture.
  EXPECT_EQ(completed.shown, 400);
  EXPECT_EQ(completed.newRecord, 0);
  EXPECT_EQ(theEnd.shown, 400);
  EXPECT_EQ(theEnd.newRecord, 400);
  EXPECT_EQ(completed.bare + theEnd.bare, 0);
}

TEST_F(ProgramTest, AnEndingBelowTheRecordSaysNoNewHiScore) {
  WriteFile("score1.dat", "9000\n");
  ResultFrames theEnd;
  CompleteARun([&] { theEnd.See("THE END", endingBackground); });
  EXPECT_EQ(ReadFile("score1.dat"), "9000\n");
  EXPECT_EQ(theEnd.shown, 400);
  EXPECT_EQ(theEnd.newRecord, 0);
  EXPECT_EQ(theEnd.bare, 0);
}

}  // namespace
