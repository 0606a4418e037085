#include <gtest/gtest.h>

#include <cstdio>

#include "game_fixture.h"
#include "pad_script.h"
#include "shell/program.h"

namespace {

class ProgramTest : public GameTest {};

// Menu scripts start with a frame of no input: a key held at start-up is
// ignored until released.
PadScript Menu() { return PadScript().Hold(0, 1); }

TEST_F(ProgramTest, EndQuitsWithNothingPlayedOrWritten) {
  Menu().Tap(kPadUp).Tap(kPadFire).Play();
  EXPECT_EQ(GameMain(), 0);
  EXPECT_EQ(headless::WindowTitle(), "MORVANE");
  EXPECT_FALSE(headless::Initialised());  // the kit was shut down
  EXPECT_EQ(gs.quitRequested, 1);
  EXPECT_EQ(gs.difficulty, 1);
  // The run set-up still ran once, with no stage to play.
  EXPECT_EQ(player.rec.lives(), 3);
  EXPECT_EQ(gs.replayFrame, 32);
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
    if (started < 0 && gs.replayFrame > 32) started = flips;
    if (flips == 20) headless::SetKey(kKeySpace, true);  // abandon the run
    if (flips == 21) {
      headless::SetKey(kKeySpace, false);
      headless::SetKey(kKeyEsc, true);  // and quit from the title
    }
  });
  EXPECT_EQ(GameMain(), 0);
  EXPECT_EQ(started, 13);  // the run's first frame followed the second press
  EXPECT_EQ(gs.runResult, 0);
  EXPECT_FALSE(Exists("score1.dat"));
}

// Starts a run from the menu script, gives it `score` points on its 8th
// frame and lets the tank run dry three times; Esc is held once the result
// screen has shown `resultFrames` frames.
void PlayToGameOver(const PadScript& menu, int score, long resultFrames, long* gameOverAt) {
  *gameOverAt = 0;
  menu.Play([=](long flips) {
    if (gs.replayFrame == 40) gs.score = score;
    if (gs.runResult == 1 && *gameOverAt == 0) *gameOverAt = flips;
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
  struct Case { const char* name; PadScript menu; int score; bool saved; };
  const Case cases[] = {
      {"normal, no better", Menu().Tap(kPadFire), 100, false},
      {"normal, better", Menu().Tap(kPadFire), 101, true},
      {"replay", Menu().Tap(kPadDown).Tap(kPadFire), 5000, false},
      {"stage select", Menu().Tap(kPadDown).Tap(kPadDown).Tap(kPadFire).Tap(kPadFire), 5000,
       false},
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

TEST_F(ProgramTest, ClosingTheWindowAbandonsTheRunAndExits) {
  WriteFile("score1.dat", "1\n");
  Menu().Tap(kPadFire).Play([](long flips) {
    if (gs.replayFrame == 40) gs.score = 777;
    if (flips == 30) headless::SetWindowClosing(true);
  });
  EXPECT_EQ(GameMain(), 0);
  EXPECT_EQ(gs.runResult, 0);
  EXPECT_EQ(ReadFile("score1.dat"), "1\n");
  EXPECT_FALSE(Exists("replay1.dat"));
  // Closed during frame 30's flip, seen by frame 31's message pump.
  EXPECT_EQ(headless::FlipCount(), 31);
}

}  // namespace
