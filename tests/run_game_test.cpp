#include <gtest/gtest.h>

#include <vector>

#include "game_fixture.h"
#include "run/death.h"
#include "run/run_game.h"

namespace {

class RunGameTest : public GameTest {
 protected:
  void Start(int stage, int playMode) {
    gs.stage = stage;
    gs.playMode = playMode;
  }
  // Swaps the stage's enemies for one that never acts, so that nothing but
  // the energy gauge threatens the tank and the stage never counts as clear.
  static void Pacify() {
    enemyList.Clear();
    turretList.Clear();
    bulletList.Clear();
    CharaNode* idle = new CharaNode{};
    idle->state = 1;
    idle->type = 99;
    enemyList.Append(idle);
  }
};

TEST_F(RunGameTest, SpaceAbandonsTheRunAndWritesOnlyTheReachedStage) {
  Start(1, 0);
  EveryFrame([](long flips) {
    if (flips == 10) headless::SetKey(kKeySpace, true);
  });
  RunGame();
  EXPECT_EQ(gs.stage, 0);
  EXPECT_EQ(gs.runResult, 0);
  EXPECT_EQ(headless::FlipCount(), 10);
  EXPECT_EQ(ReadFile("start1.dat"), "1\n");
  EXPECT_FALSE(Exists("score1.dat"));
  EXPECT_FALSE(Exists("replay1.dat"));
}

TEST_F(RunGameTest, RunningDryCostsATankAndTheWorldStandsStill) {
  Start(1, 0);
  struct Seen { int energy, deathTimer, startDelay, lives, rank, energyOut; };
  std::vector<Seen> seen(1);
  EveryFrame([&](long flips) {
    if (flips == 1) Pacify();
    seen.push_back({gs.energy, gs.deathTimer, gs.startDelay, player.rec.lives(), gs.rank,
                    gs.energyOut});
  });
  RunGame();
  ASSERT_GT(seen.size(), 5181u);
  EXPECT_EQ(seen[1].energy, 4999);
  EXPECT_EQ(seen[4999].energy, 1);
  // Frame 5000 drains the last unit and starts the death sequence at once.
  EXPECT_EQ(seen[5000].energy, 0);
  EXPECT_EQ(seen[5000].deathTimer, 1);
  EXPECT_EQ(seen[5000].lives, 2);
  EXPECT_EQ(seen[5000].rank, -20);
  EXPECT_EQ(seen[5000].energyOut, 1);
  EXPECT_EQ(seen[5119].deathTimer, 120);
  EXPECT_EQ(seen[5119].energy, 0);
  // Respawn: full energy, which the same frame already drains, and the delay.
  EXPECT_EQ(seen[5120].deathTimer, 0);
  EXPECT_EQ(seen[5120].energy, 4999);
  EXPECT_EQ(seen[5120].startDelay, 60);
  EXPECT_EQ(seen[5120].energyOut, 0);
  EXPECT_EQ(seen[5180].startDelay, 0);
  EXPECT_EQ(seen[5180].energy, 4999);  // frozen through the delay
  EXPECT_EQ(seen[5181].energy, 4998);
  // Three tanks, each run dry: rank falls by 20, 30 and 40, then game over.
  EXPECT_EQ(gs.rank, -90);
  EXPECT_EQ(gs.runResult, 1);
  EXPECT_EQ(gs.stage, 0);
  EXPECT_EQ(player.rec.lives(), 0);
}

TEST_F(RunGameTest, EnergyRunningOutDuringADeathStartsNoSecondOne) {
  Start(1, 0);
  int losses = 0;
  EveryFrame([&](long flips) {
    if (flips == 1) Pacify();
    if (flips == 4950) {  // a hit 50 frames before the tank would run dry
      LoseTank();
      losses++;
    }
    if (flips == 5200) headless::SetKey(kKeySpace, true);
  });
  RunGame();
  EXPECT_EQ(losses, 1);
  EXPECT_EQ(player.rec.lives(), 2);
  EXPECT_EQ(gs.rank, -20);
}

TEST_F(RunGameTest, ClearedStagesAdvanceAndTheLastCompletesTheRun) {
  struct Case { int stage, playMode; int nextStage, runResult; };
  const Case cases[] = {
      {1, 0, 2, 0}, {12, 0, 13, 0}, {13, 0, 0, 2}, {13, 1, 0, 2},
      {11, 2, 12, 0}, {12, 2, 0, 2}, {13, 2, 0, 2},
  };
  for (const Case& c : cases) {
    ResetGlobals();
    Start(c.stage, c.playMode);
    int stageSeen = -1;
    EveryFrame([&](long flips) {
      if (flips == 3) gs.clearCounter = 401;
      if (flips == 4) {  // one frame into whatever follows
        stageSeen = gs.stage;
        headless::SetKey(kKeySpace, true);
      }
    });
    RunGame();
    if (c.nextStage == 0) {
      EXPECT_EQ(headless::FlipCount(), 3) << c.stage << " mode " << c.playMode;
      EXPECT_EQ(gs.runResult, c.runResult) << c.stage << " mode " << c.playMode;
    } else {
      EXPECT_EQ(stageSeen, c.nextStage) << c.stage << " mode " << c.playMode;
      EXPECT_EQ(gs.stageFrame, 1);
    }
  }
}

// Esc or Space on the frame the bonus screen ends abandons the run; the step
// to the next stage must not bring it back at stage 1.
TEST_F(RunGameTest, AbandoningOnTheLastBonusFrameEndsTheRun) {
  struct Case { int stage; int key; };
  const Case cases[] = {{3, kKeySpace}, {3, kKeyEsc}, {13, kKeySpace}, {13, kKeyEsc}};
  for (const Case& c : cases) {
    ResetGlobals();
    Start(c.stage, 0);
    std::vector<int> stages;
    EveryFrame([&](long flips) {
      stages.push_back(gs.stage);
      if (flips == 3) {  // this frame's bonus screen has just passed 400
        gs.clearCounter = 401;
        headless::SetKey(c.key, true);
      }
    });
    RunGame();
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << " key " << c.key);
    EXPECT_EQ(headless::FlipCount(), 3);
    EXPECT_EQ(gs.stage, 0);
    EXPECT_EQ(gs.runResult, 0);
    EXPECT_EQ(stages, std::vector<int>(3, c.stage));
  }
}

TEST_F(RunGameTest, ReachedStageRisesAtStageStartInEveryModeUpToThirteen) {
  for (int mode : {0, 1, 2}) {
    ResetGlobals();
    gs.difficulty = 2;
    gs.reachedStage[2] = 3;
    Start(5, mode);
    EveryFrame([](long flips) {
      if (flips == 1) headless::SetKey(kKeySpace, true);
    });
    RunGame();
    EXPECT_EQ(gs.reachedStage[2], 5);
    EXPECT_EQ(ReadFile("start2.dat"), "5\n");
  }
  ResetGlobals();
  gs.reachedStage[1] = 13;
  WriteFile("start1.dat", "13\n");
  Start(4, 2);
  EveryFrame([](long) { headless::SetKey(kKeySpace, true); });
  RunGame();
  EXPECT_EQ(gs.reachedStage[1], 13);  // a lower stage lowers nothing
}

TEST_F(RunGameTest, StageSelectSetsRankFromLankAtEveryStage) {
  gs.selectRank = 37;
  Start(2, 2);
  int rankSeen = 0;
  EveryFrame([&](long flips) {
    if (flips == 1) {
      rankSeen = gs.rank;
      headless::SetKey(kKeySpace, true);
    }
  });
  RunGame();
  EXPECT_EQ(rankSeen, 74);
}

TEST_F(RunGameTest, FastForwardDrawsAndPacesOneFrameInEight) {
  Start(1, 0);
  headless::SetKey(kKeyQ, true);
  long frames = 0;
  EveryFrame([&](long flips) {
    frames = gs.replayFrame - 32;
    if (flips == 5) headless::SetKey(kKeySpace, true);
  });
  RunGame();
  EXPECT_EQ(frames, 40);
  EXPECT_EQ(gs.replayFrame - 32, 40);  // Space was seen on the frame drawn
}

TEST_F(RunGameTest, EachUpdatedFrameRecordsOneByteFrom33On) {
  Start(1, 0);
  for (int i = 0; i < 40; i++) gs.ReplayBuffer[i] = 0x77;
  EveryFrame([](long flips) {
    headless::SetPad(flips % 2 ? 0x10 : 0x81);  // next frame's input
    if (flips == 4) headless::SetKey(kKeySpace, true);
  });
  headless::SetPad(0x04);
  RunGame();
  EXPECT_EQ(gs.ReplayBuffer[32], 0x77);  // bytes before the run's stay
  EXPECT_EQ(gs.ReplayBuffer[33], 0x04);
  EXPECT_EQ(gs.ReplayBuffer[34], 0x10);
  EXPECT_EQ(gs.ReplayBuffer[35], 0xA1);
  EXPECT_EQ(gs.ReplayBuffer[36], 0x10);
  EXPECT_EQ(gs.ReplayBuffer[37], 0x77);
}

TEST_F(RunGameTest, NoInputIsRecordedWhileTheStartDelayRuns) {
  Start(1, 0);
  EveryFrame([](long flips) {
    if (flips == 1) gs.startDelay = 2;
    if (flips == 5) headless::SetKey(kKeySpace, true);
  });
  headless::SetPad(0x08);
  for (int i = 0; i < 64; i++) gs.ReplayBuffer[i] = 0x55;
  RunGame();
  EXPECT_EQ(gs.ReplayBuffer[33], 0x08);
  EXPECT_EQ(gs.ReplayBuffer[34], 0x55);
  EXPECT_EQ(gs.ReplayBuffer[35], 0x55);
  EXPECT_EQ(gs.ReplayBuffer[36], 0x08);
}

TEST_F(RunGameTest, StagesBeyondThirteenAreRefused) {
  Start(14, 2);
  RunGame();
  EXPECT_EQ(gs.stage, 0);
  EXPECT_EQ(headless::FlipCount(), 0);
  EXPECT_FALSE(Exists("start1.dat"));
}

}  // namespace
