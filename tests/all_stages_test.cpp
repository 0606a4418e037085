#include <gtest/gtest.h>

#include "game_fixture.h"
#include "run/run_game.h"

namespace {

class AllStagesTest : public GameTest {};

// Every kind of every stage sets up, dies, leaves the list (or its wreck, for
// the boss) and lets the stage clear: a run through all thirteen stages in
// which each enemy is destroyed as soon as it is active.
TEST_F(AllStagesTest, EveryStageClearsOnceItsEnemiesAreDestroyed) {
  for (int mode : {kPlayStageSelect, kPlayNormal}) {
    ResetGlobals();
    gs.stage = mode == kPlayStageSelect ? 13 : 1;
    gs.playMode = mode;
    int stagesSeen = 0, lastStage = 0;
    headless::OnFlip([&](long flips) {
      if (gs.stage != lastStage) {
        lastStage = gs.stage;
        stagesSeen++;
      }
      for (CharaNode* e = enemyList.head; e; e = e->next) {
        if (e->state != kStateActive) continue;
        e->state = kStateDying;  // as a killing hit leaves it
        e->stateCount = 0;
      }
      if (flips > 20000) headless::SetKey(kKeyEsc, true);
    });
    RunGame();
    EXPECT_EQ(gs.runResult, kRunCompleted) << "mode " << mode;
    EXPECT_EQ(stagesSeen, mode == kPlayStageSelect ? 1 : 13) << "mode " << mode;
    EXPECT_GT(player.rec.lives(), 0);
  }
}

}  // namespace
