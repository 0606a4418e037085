#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "bot/bot.h"
#include "bot/bot_run.h"
#include "frame/replay.h"
#include "game_fixture.h"
#include "run/run_game.h"
#include "run/state_hash.h"

namespace {

class BotTest : public GameTest {};

// The autopilot only looks: asking it for the next input leaves every bit of
// the game as it was, frame after frame of a busy stage.
TEST_F(BotTest, AskingForInputNeverChangesTheGame) {
  for (int stage : {1, 7}) {
    ResetGlobals();
    gs.difficulty = kNormal;
    gs.playMode = kPlayStageSelect;
    gs.stage = stage;
    bot::Bot pilot;
    long asked = 0, moved = 0;
    headless::OnFlip([&](long flips) {
      const uint64_t before = StateHash();
      const int pad = pilot.NextInput();
      ASSERT_EQ(StateHash(), before) << "stage " << stage << ", frame " << flips;
      asked++;
      if (pad != 0) moved++;
      headless::SetPad(pad);
      if (flips >= 700) headless::SetKey(kKeySpace, true);
    });
    RunGame();
    EXPECT_EQ(asked, 700) << "stage " << stage;
    EXPECT_GT(moved, 300) << "stage " << stage << ": the pilot must really be playing";
  }
}

// The same run gets the same input, even with the heap laid out otherwise.
TEST_F(BotTest, TheSameRunGetsTheSameInput) {
  BotRunOptions options;
  options.difficulty = kNormal;
  options.stage = 7;
  options.stageSelect = true;
  options.maxFrames = 3000;
  // The first run finds the heap full of clutter, the second finds it gone.
  std::vector<std::unique_ptr<char[]>> clutter;
  for (int i = 1; i < 400; i++) clutter.emplace_back(new char[i % 40 * 8 + 8]);
  const BotRunResult first = PlayBotRun(options);
  const std::vector<unsigned char> recorded = ReplayFileBytes();
  clutter.clear();
  const BotRunResult second = PlayBotRun(options);
  ASSERT_EQ(first.frames, second.frames);
  ASSERT_EQ(first.stages.size(), second.stages.size());
  for (size_t i = 0; i < first.stages.size(); i++) {
    EXPECT_EQ(first.stages[i].score, second.stages[i].score);
    EXPECT_EQ(first.stages[i].frames, second.stages[i].frames);
  }
  EXPECT_TRUE(ReplayFileBytes() == recorded);
}

// It really plays: from the start of a run it clears the first stages well
// inside their energy (5000 frames) without losing a tank.
TEST_F(BotTest, ItClearsTheFirstStagesWithoutLosingATank) {
  for (int32_t difficulty : {0, 1}) {
    BotRunOptions options;
    options.difficulty = difficulty;
    options.stages = 3;
    const BotRunResult run = PlayBotRun(options);
    ASSERT_EQ(run.stages.size(), 3u) << "difficulty " << difficulty;
    for (const StageResult& s : run.stages) {
      EXPECT_TRUE(s.cleared) << "difficulty " << difficulty << ", stage " << s.stage;
      EXPECT_LT(s.frames, 3000) << "difficulty " << difficulty << ", stage " << s.stage;
      EXPECT_EQ(s.tanksLost, 0) << "difficulty " << difficulty << ", stage " << s.stage;
    }
    EXPECT_GT(run.stages.back().score, 600000) << "difficulty " << difficulty;
  }
}

}  // namespace
