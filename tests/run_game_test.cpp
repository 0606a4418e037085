#include <gtest/gtest.h>

#include <cstdio>

#include <vector>

#include "frame/replay.h"
#include "game_fixture.h"
#include "player/death.h"
#include "run/run_game.h"
#include "world/fixed10.h"
#include "world/stage_clear.h"
#include "world/stage_data.h"

namespace {

class RunGameTest : public GameTest {
 protected:
  void TearDown() override {
    WatchRunFrames(nullptr);
    GameTest::TearDown();
  }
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
    idle->state = kStateNew;
    idle->type = 99;
    enemyList.Append(idle);
  }
  // 1 on the run's first frame, counted over all its stages.
  static int32_t RunFrame() { return gs.replayFrame - kReplayStart; }
};

TEST_F(RunGameTest, SpaceAbandonsTheRunAndWritesOnlyTheReachedStage) {
  Start(1, kPlayNormal);
  EveryFrame([](long flips) {
    if (flips == 10) headless::SetKey(kKeySpace, true);
  });
  RunGame();
  EXPECT_EQ(gs.stage, 0);
  EXPECT_EQ(gs.runResult, kRunAbandoned);
  EXPECT_EQ(headless::FlipCount(), 10);
  EXPECT_EQ(ReadFile("start1.dat"), "1\n");
  EXPECT_FALSE(Exists("score1.dat"));
  EXPECT_FALSE(Exists("replay1.dat"));
}

TEST_F(RunGameTest, RunningDryCostsATankAndTheWorldStandsStill) {
  Start(1, kPlayNormal);
  struct Seen {
    int energy, deathTimer, startDelay, lives, rank, energyOut;
  };
  std::vector<Seen> seen(1);
  EveryFrame([&](long flips) {
    if (flips == 1) Pacify();
    seen.push_back(
        {gs.energy, gs.deathTimer, gs.startDelay, player.rec.lives(), gs.rank, gs.energyOut});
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
  EXPECT_EQ(gs.runResult, kRunGameOver);
  EXPECT_EQ(gs.stage, 0);
  EXPECT_EQ(player.rec.lives(), 0);
}

TEST_F(RunGameTest, EnergyRunningOutDuringADeathStartsNoSecondOne) {
  Start(1, kPlayNormal);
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
  struct Case {
    int stage, playMode;
    int nextStage, runResult;
  };
  const Case cases[] = {
      {1, kPlayNormal, 2, kRunAbandoned},        {12, kPlayNormal, 13, kRunAbandoned},
      {13, kPlayNormal, 0, kRunCompleted},       {13, kPlayReplay, 0, kRunCompleted},
      {11, kPlayStageSelect, 12, kRunAbandoned}, {12, kPlayStageSelect, 0, kRunCompleted},
      {13, kPlayStageSelect, 0, kRunCompleted},
  };
  for (const Case& c : cases) {
    ResetGlobals();
    Start(c.stage, c.playMode);
    int stageSeen = -1;
    EveryFrame([&](long flips) {
      if (flips == 3) gs.clearCounter = kClearLastFrame + 1;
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
  struct Case {
    int stage;
    int key;
  };
  const Case cases[] = {{3, kKeySpace}, {3, kKeyEsc}, {13, kKeySpace}, {13, kKeyEsc}};
  for (const Case& c : cases) {
    ResetGlobals();
    Start(c.stage, 0);
    std::vector<int> stages;
    EveryFrame([&](long flips) {
      stages.push_back(gs.stage);
      if (flips == 3) {  // this frame's bonus screen has just passed 400
        gs.clearCounter = kClearLastFrame + 1;
        headless::SetKey(c.key, true);
      }
    });
    RunGame();
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << " key " << c.key);
    EXPECT_EQ(headless::FlipCount(), 3);
    EXPECT_EQ(gs.stage, 0);
    EXPECT_EQ(gs.runResult, kRunAbandoned);
    EXPECT_EQ(stages, std::vector<int>(3, c.stage));
  }
}

// Played stages open stage select; a watched run is anyone's, and opens none.
TEST_F(RunGameTest, ReachedStageRisesAtStageStartInPlayUpToThirteen) {
  for (int mode : {kPlayNormal, kPlayStageSelect, kPlayReplay, kPlaySelectReplay}) {
    SCOPED_TRACE(mode);
    ResetGlobals();
    std::remove("start2.dat");
    gs.difficulty = kHard;
    gs.reachedStage[2] = 3;
    Start(5, mode);
    EveryFrame([](long flips) {
      if (flips == 1) headless::SetKey(kKeySpace, true);
    });
    RunGame();
    const bool played = !IsReplayMode(mode);
    EXPECT_EQ(gs.reachedStage[2], played ? 5 : 3);
    EXPECT_EQ(ReadFile("start2.dat"), played ? "5\n" : "");
  }
  ResetGlobals();
  gs.reachedStage[1] = 13;
  WriteFile("start1.dat", "13\n");
  Start(4, kPlayStageSelect);
  EveryFrame([](long) { headless::SetKey(kKeySpace, true); });
  RunGame();
  EXPECT_EQ(gs.reachedStage[1], 13);  // a lower stage lowers nothing
}

TEST_F(RunGameTest, StageSelectSetsRankFromLankAtEveryStage) {
  gs.selectRank = 37;
  Start(2, kPlayStageSelect);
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
  Start(1, kPlayNormal);
  headless::SetKey(kKeyQ, true);
  long frames = 0;
  EveryFrame([&](long flips) {
    frames = gs.replayFrame - kReplayStart;
    if (flips == 5) headless::SetKey(kKeySpace, true);
  });
  RunGame();
  EXPECT_EQ(frames, 40);
  EXPECT_EQ(gs.replayFrame - kReplayStart, 40);  // Space was seen on the frame drawn
  // The sound mix hears of every frame, and which were shown.
  EXPECT_EQ(headless::FrameEnds(false), 35);
  EXPECT_EQ(headless::FrameEnds(true), headless::FlipCount());
}

TEST_F(RunGameTest, EachUpdatedFrameRecordsOneByteFrom33On) {
  Start(1, kPlayNormal);
  PutReplay(std::vector<unsigned char>(40, 0x77));
  EveryFrame([](long flips) {
    headless::SetPad(flips % 2 ? 0x10 : 0x81);  // next frame's input
    if (flips == 4) headless::SetKey(kKeySpace, true);
  });
  headless::SetPad(0x04);
  RunGame();
  const std::vector<unsigned char> bytes = ReplayFileBytes();
  EXPECT_EQ(bytes[kReplayStart], 0x77);  // bytes before the run's stay
  EXPECT_EQ(bytes[kReplayStart + 1], 0x04);
  EXPECT_EQ(bytes[kReplayStart + 2], 0x10);
  EXPECT_EQ(bytes[kReplayStart + 3], 0xA1);
  EXPECT_EQ(bytes[kReplayStart + 4], 0x10);
  EXPECT_EQ(bytes[kReplayStart + 5], 0x77);
}

TEST_F(RunGameTest, NoInputIsRecordedWhileTheStartDelayRuns) {
  Start(1, kPlayNormal);
  EveryFrame([](long flips) {
    if (flips == 1) gs.startDelay = 2;
    if (flips == 5) headless::SetKey(kKeySpace, true);
  });
  headless::SetPad(0x08);
  PutReplay(std::vector<unsigned char>(64, 0x55));
  RunGame();
  const std::vector<unsigned char> bytes = ReplayFileBytes();
  EXPECT_EQ(bytes[kReplayStart + 1], 0x08);
  EXPECT_EQ(bytes[kReplayStart + 2], 0x55);
  EXPECT_EQ(bytes[kReplayStart + 3], 0x55);
  EXPECT_EQ(bytes[kReplayStart + 4], 0x08);
}

TEST_F(RunGameTest, StagesBeyondThirteenAreRefused) {
  Start(14, kPlayStageSelect);
  RunGame();
  EXPECT_EQ(gs.stage, 0);
  EXPECT_EQ(headless::FlipCount(), 0);
  EXPECT_FALSE(Exists("start1.dat"));
}

// The enemy pass runs before the turret pass: a turret mounted by its
// carrier's first update is set up, placed and timed in that same frame, and
// on every frame it sits where its carrier has just moved.
TEST_F(RunGameTest, TurretsRideTheirCarriersFromTheFirstFrame) {
  int mounted = 0, riding = 0;
  for (int stage = 1; stage <= kStageCount; stage++) {
    ResetGlobals();
    Start(stage, 2);
    int untimed = 0, misplaced = 0;
    WatchRunFrames([&] {
      for (const CharaNode* t = turretList.head; t; t = t->next) {
        const CharaNode* carrier = t->parent;
        if (gs.stageFrame == 1) {
          mounted++;
          untimed += t->state == kStateActive && t->timer == 1 ? 0 : 1;
        }
        if (t->state != kStateActive || carrier->state != kStateActive) continue;
        riding++;
        const int32_t side = t->mountSide(), forward = t->mountForward();
        const bool onMount = t->x == OffsetX(carrier->x, side, forward, carrier->angle) &&
                             t->y == OffsetY(carrier->y, side, forward, carrier->angle);
        misplaced += onMount ? 0 : 1;
      }
      if (gs.stageFrame == 120) headless::SetKey(kKeySpace, true);
    });
    RunGame();
    EXPECT_EQ(untimed, 0) << "stage " << stage;
    EXPECT_EQ(misplaced, 0) << "stage " << stage;
  }
  EXPECT_GT(mounted, 50);
  EXPECT_GT(riding, 50 * mounted);
}

// From the frame the stage is found empty the energy holds; play goes on for
// 200 frames, then the bonus screen stands for 200 more with nothing updated,
// and the next stage follows.
TEST_F(RunGameTest, TheClearCountdownHoldsTheEnergyThenTheBonusScreenFreezesPlay) {
  constexpr int32_t kEmptied = 5;  // the frame after which no enemy is left
  Start(1, kPlayNormal);
  PutReplay(std::vector<unsigned char>(1000, 0x55));
  struct Seen {
    int32_t stage, clearCounter, energy, score;
  };
  std::vector<Seen> seen(1);  // by run frame
  WatchRunFrames([&] {
    if (RunFrame() == kEmptied) {
      enemyList.Clear();
      turretList.Clear();
      bulletList.Clear();
      gs.energy = 100;  // would run dry within the countdown if it drained
    }
    seen.push_back({gs.stage, gs.clearCounter, gs.energy, gs.score});
    if (RunFrame() == kEmptied + 410) headless::SetKey(kKeySpace, true);
  });
  RunGame();
  ASSERT_EQ(seen.size(), static_cast<size_t>(kEmptied + 412));
  // The frame after the emptying still drains, its count makes 1.
  for (int32_t n = 1; n <= 401; n++) {
    const Seen& s = seen[kEmptied + n];
    ASSERT_EQ(s.clearCounter, n);
    ASSERT_EQ(s.energy, 99) << "countdown frame " << n;
    ASSERT_EQ(s.stage, n < 401 ? 1 : 2) << "countdown frame " << n;
  }
  // The bonus is paid on the first bonus-screen frame: (99 + 3 x 5000) x 12.
  EXPECT_EQ(seen[kEmptied + 201].score, 0);
  EXPECT_EQ(seen[kEmptied + 202].score, 15099 * 12);
  EXPECT_EQ(seen[kEmptied + 401].score, 15099 * 12);
  // The player is updated (and its input recorded) up to the countdown's
  // 201st frame, then not until the next stage.
  const std::vector<unsigned char> bytes = ReplayFileBytes();
  for (int32_t f = 1; f <= kEmptied + 410; f++) {
    const bool updated = f <= kEmptied + 201 || f > kEmptied + 401;
    ASSERT_EQ(bytes[kReplayStart + f], updated ? 0 : 0x55) << "run frame " << f;
  }
}

// The respawn clears the enemy fire and the player's own shots, and holds
// off new enemy fire for 240 frames.
TEST_F(RunGameTest, ARespawnClearsTheFireAndGrantsGrace) {
  constexpr int32_t kHit = 10, kRespawn = kHit + 120;
  Start(1, kPlayNormal);
  std::vector<int32_t> grace(1);
  bool cleared = false;
  WatchRunFrames([&] {
    if (RunFrame() == 1) Pacify();
    if (RunFrame() == kHit) LoseTank();
    if (RunFrame() == kRespawn - 1) {
      // Fire that would outlive the next frame: far from the tank, waiting
      // or exploding.
      CharaNode* bullet = new CharaNode{};
      bullet->state = kStateNew;
      bullet->delay = 100;
      bullet->x = bullet->y = 100 * kFixed10;
      bulletList.Append(bullet);
      CharaNode* blast = new CharaNode{};
      blast->state = kStateActive;
      blast->type = 2;
      blast->x = blast->y = 100 * kFixed10;
      grenadeList.Append(blast);
      for (int i = 0; i < 9; i++) {
        shots.state[i] = kShotBlast;
        shots.frame[i] = 5;
        shots.x[i] = player.rec.x;
        shots.y[i] = player.rec.y;
      }
    }
    if (RunFrame() == kRespawn) {
      cleared = bulletList.head == nullptr && grenadeList.head == nullptr;
      for (int i = 0; i < 9; i++) cleared = cleared && shots.state[i] == kShotFree;
    }
    grace.push_back(gs.respawnGrace);
    if (RunFrame() == kRespawn + 250) headless::SetKey(kKeySpace, true);
  });
  RunGame();
  ASSERT_EQ(grace.size(), static_cast<size_t>(kRespawn + 252));
  EXPECT_TRUE(cleared);
  EXPECT_EQ(grace[kRespawn - 1], 0);
  EXPECT_EQ(grace[kRespawn], 240);
  EXPECT_EQ(grace[kRespawn + 1], 239);
  EXPECT_EQ(grace[kRespawn + 239], 1);
  EXPECT_EQ(grace[kRespawn + 240], 0);
}

// The death sequence sounds the loss on its second frame, unless the tank
// ran dry: that one goes quietly.
TEST_F(RunGameTest, ADeathSoundsOnItsSecondFrameUnlessTheTankRanDry) {
  struct Case {
    const char* name;
    bool ranDry;
    int plays;
  };
  const Case cases[] = {{"hit", false, 1}, {"ran dry", true, 0}};
  for (const Case& c : cases) {
    ResetGlobals();
    Start(1, kPlayNormal);
    int32_t soundedAt = 0, lastDeathFrame = 0;
    int plays = 0;
    WatchRunFrames([&] {
      if (RunFrame() == 1) Pacify();
      if (RunFrame() == 5) {
        if (c.ranDry)
          gs.energy = 5;  // runs dry on frame 10
        else
          LoseTank();
      }
      const int now = Plays(gs.sndBak1);
      if (now > plays && soundedAt == 0) soundedAt = gs.deathTimer;
      plays = now;
      if (gs.deathTimer != 0) lastDeathFrame = RunFrame();
      if (RunFrame() == 200) headless::SetKey(kKeySpace, true);
    });
    RunGame();
    SCOPED_TRACE(c.name);
    EXPECT_GT(lastDeathFrame, 100);  // a whole death sequence was watched
    EXPECT_EQ(plays, c.plays);
    EXPECT_EQ(soundedAt, c.plays ? 2 : 0);
  }
}

// A loss lowers rank by 10 for each tank short of four left, never raising
// it, and with no floor; the next stage bonus clamps it at 0.
TEST_F(RunGameTest, ALossLowersRankByTheTanksItLeavesShort) {
  struct Case {
    int32_t livesBefore, rankBefore, rankAfter;
  };
  const Case cases[] = {
      {7, 50, 50}, {5, 50, 50}, {4, 50, 40}, {3, 50, 30}, {2, 50, 20}, {1, 50, 10}, {3, 0, -20},
  };
  for (const Case& c : cases) {
    ResetGlobals();
    player.rec.lives() = c.livesBefore;
    gs.rank = c.rankBefore;
    LoseTank();
    EXPECT_EQ(gs.rank, c.rankAfter) << c.livesBefore << " tanks before";
    EXPECT_EQ(player.rec.lives(), c.livesBefore - 1);
    EXPECT_EQ(gs.deathTimer, 1);
  }
}

TEST_F(RunGameTest, RankStaysBelowZeroUntilTheNextBonusClampsIt) {
  Start(1, kPlayNormal);
  std::vector<int32_t> ranks(1);
  WatchRunFrames([&] {
    if (RunFrame() == 1) Pacify();
    if (RunFrame() == 2) LoseTank();  // 2 tanks left: rank -20
    if (RunFrame() == 200) enemyList.Clear();
    ranks.push_back(gs.rank);
    if (gs.stage == 2) headless::SetKey(kKeySpace, true);
  });
  RunGame();
  // The bonus, (4980 + 2 x 5000) x 12, adds 2 x 3 = 6: still below 0.
  ASSERT_EQ(ranks.size(), 603u);
  EXPECT_EQ(gs.score, 14980 * 12);
  EXPECT_EQ(ranks[2], -20);
  EXPECT_EQ(ranks[401], -20);  // the last countdown frame
  EXPECT_EQ(ranks[402], 0);    // the bonus frame
}

// Every stage puts the tank on its own start point with the bomb uncharged;
// a run starts with hull and turret pointing up, and a stage keeps them.
TEST_F(RunGameTest, EveryStageStartsTheTankOnItsStartPoint) {
  const StartPoint starts[13] = {{720, 1320}, {720, 1320}, {720, 1320}, {720, 1320}, {720, 1320},
                                 {780, 960},  {720, 960},  {720, 1440}, {720, 1320}, {720, 1320},
                                 {720, 960},  {780, 960},  {720, 1080}};
  for (int stage = 1; stage <= 13; stage++) {
    ResetGlobals();
    Start(stage, 2);
    int32_t x = 0, y = 0, startX = 0, startY = 0;
    WatchRunFrames([&] {
      x = player.rec.x;
      y = player.rec.y;
      startX = gs.startX;
      startY = gs.startY;
      headless::SetKey(kKeySpace, true);
    });
    RunGame();
    SCOPED_TRACE(testing::Message() << "stage " << stage);
    EXPECT_EQ(x, starts[stage - 1].x * kFixed10);
    EXPECT_EQ(y, starts[stage - 1].y * kFixed10);
    EXPECT_EQ(startX, x);
    EXPECT_EQ(startY, y);
  }
}

TEST_F(RunGameTest, ARunStartsPointingUpAndEveryStageWithTheBombUncharged) {
  Start(1, kPlayNormal);
  headless::SetPad(kPadSpecial);           // charging from the first frame, no direction
  std::vector<std::vector<int32_t>> seen;  // stage, stage frame, charge, hull, turret
  WatchRunFrames([&] {
    seen.push_back({gs.stage, gs.stageFrame, player.rec.charge(), player.rec.hullAngle(),
                    player.rec.turretAngle()});
    if (RunFrame() == 3) {
      // Stage 1 ends fully charged and turned down.
      player.rec.charge() = 200;
      player.rec.hullAngle() = player.rec.turretAngle() = 256;
      gs.clearCounter = kClearLastFrame + 1;
    }
    if (gs.stage == 2 && gs.stageFrame == 1) headless::SetKey(kKeySpace, true);
  });
  RunGame();
  ASSERT_EQ(seen.size(), 6u);
  // The charge starts at 45 and grows by 2 on every frame held.
  EXPECT_EQ(seen[0], (std::vector<int32_t>{1, 1, 47, 768, 768}));
  EXPECT_EQ(seen[4], (std::vector<int32_t>{2, 1, 47, 256, 256}));
}

// Stages 1-6 and 13 play music 1, stages 7-12 music 2.
TEST_F(RunGameTest, EachStagePlaysItsMusic) {
  Start(1, kPlayNormal);
  std::vector<int32_t> music;
  WatchRunFrames([&] {
    if (gs.stageFrame != 1) return;
    music.push_back(gs.currentMusic);
    gs.clearCounter = kClearLastFrame + 1;  // on to the next stage
  });
  RunGame();
  EXPECT_EQ(gs.runResult, kRunCompleted);
  EXPECT_EQ(music, (std::vector<int32_t>{1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 1}));
}

}  // namespace
