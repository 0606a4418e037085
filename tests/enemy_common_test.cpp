#include <gtest/gtest.h>

#include <vector>

#include "enemies/axis_tracker.h"
#include "enemies/enemy_common.h"
#include "enemies/enemy_kinds.h"
#include "enemies/passes.h"
#include "world_fixture.h"

namespace {

class EnemyCommonTest : public WorldTest {
 protected:
  static CharaNode* Sized(int32_t x, int32_t y, int32_t size, int state = kStateActive) {
    CharaNode* e = Add(enemyList, 1, x, y);
    e->hitW = e->hitH = size;
    e->state = state;
    return e;
  }
};

TEST_F(EnemyCommonTest, CrowdingForbidsOnlyStepsDeeperIntoTheFirstOverlap) {
  struct Case {
    const char* what;
    int32_t newX, newY;
    int32_t expected;
  };
  const Case cases[] = {
      {"away", 497, 500, 0},
      {"along", 500, 503, 0},
      {"deeper", 503, 500, 1},
  };
  for (const Case& c : cases) {
    enemyList.Clear();
    CharaNode* e = Sized(c.newX, c.newY, 20);
    Sized(530, 500, 20);  // 30 px from the old spot: overlapping (40 px reach)
    EXPECT_EQ(EnemyCrowded(enemyController, e, 500 * kFixed10, 500 * kFixed10), c.expected)
        << c.what;
  }
}

TEST_F(EnemyCommonTest, CrowdingLooksAtTheFirstOverlapInListOrderOnly) {
  CharaNode* e = Sized(497, 500, 20);
  Sized(530, 500, 20);  // first: e moves away from it
  Sized(470, 500, 20);  // second: e moves deeper into it, which is not looked at
  EXPECT_EQ(EnemyCrowded(enemyController, e, 500 * kFixed10, 500 * kFixed10), 0);
}

TEST_F(EnemyCommonTest, DyingAndNewRecordsTakePartInCrowding) {
  CharaNode* e = Sized(503, 500, 20);
  Sized(530, 500, 20, 3);
  EXPECT_EQ(EnemyCrowded(enemyController, e, 500 * kFixed10, 500 * kFixed10), 1);
  enemyList.Clear();
  e = Sized(503, 500, 20);
  Sized(518, 500, 0, 1);  // not set up yet: size 0, reach 20
  EXPECT_EQ(EnemyCrowded(enemyController, e, 500 * kFixed10, 500 * kFixed10), 1);
}

TEST_F(EnemyCommonTest, TerrainTestsGrowBlocksByTheScaledSize) {
  AddBlock(600, 500, 100, 100);  // left edge at 550
  CharaNode* e = Sized(535, 500, 16);
  EXPECT_EQ(EnemyHitsTerrain(enemyController, e, 1), 0);  // grown by 8: from 542
  EXPECT_EQ(EnemyHitsTerrain(enemyController, e, 2), 1);  // grown by 16: from 534
  e->x = 534 * kFixed10;
  EXPECT_EQ(EnemyHitsTerrain(enemyController, e, 2), 0);  // exactly on the edge
  e->speed = 8;                                           // a step of 1016 units along heading 0
  e->x = 541 * kFixed10;
  EXPECT_EQ(EnemyBlockedAhead(enemyController, e, 1, 0), 0);
  e->x = 541 * kFixed10 + 10;
  EXPECT_EQ(EnemyBlockedAhead(enemyController, e, 1, 0), 1);
  EXPECT_EQ(e->x, 541 * kFixed10 + 10);  // testing ahead moves nothing
}

TEST_F(EnemyCommonTest, ABoxedInChaserTurnsByItsDetourStepTowardThePlayer) {
  // Engaged light tank inside a wall: every step hits terrain.
  AddBlock(300, 300, 200, 200);
  PlaceTank(300, 100);  // straight above a tank that faces right: its left side
  CharaNode* e = Add(enemyList, 1, 300, 300, 0);
  UpdateEnemies();  // set up, engaged (200 px away), first turn to 1018
  EXPECT_EQ(e->angle, 1018);
  std::vector<int32_t> headings;
  for (int i = 0; i < 4; i++) {
    UpdateEnemies();
    headings.push_back(e->angle);
    EXPECT_EQ(e->x, 300 * kFixed10);
    EXPECT_EQ(e->y, 300 * kFixed10);
  }
  EXPECT_EQ(headings, (std::vector<int32_t>{1012, 1006, 1000, 994}));
}

TEST_F(EnemyCommonTest, DeathSequenceBurstsAndEndsOnTheTwentyFirstUpdate) {
  CharaNode* e = Add(enemyList, 1, 700, 900, 0);
  UpdateEnemies();
  e->state = kStateDying;
  e->stateCount = 0;
  std::vector<int> added;
  for (int update = 1; update <= 21; update++) {
    const int before = Count(effectList);
    UpdateEnemies();
    added.push_back(Count(effectList) - before);
  }
  for (int update = 1; update <= 21; update++) {
    const int expected = update == 21 ? 24 + 16 + 9 : update % 4 == 1 ? 9 : 0;
    EXPECT_EQ(added[update - 1], expected) << update;
  }
  EXPECT_EQ(Count(enemyList), 0);
  EXPECT_EQ(Count(bulletList), 0);  // no parting shot below INSANE
}

TEST_F(EnemyCommonTest, InsanePartingShots) {
  struct Case {
    const char* what;
    int32_t grace, stageFrame, x, kind;
    int shots;
  };
  const Case cases[] = {
      {"plain", 0, 1000, 700, 1, 1},
      {"before frame 300", 0, 10, 700, 1, 1},
      {"during the grace", 5, 1000, 700, 1, 0},
      {"beyond the border", 0, 1000, 720 + 240 + 70, 1, 0},
      {"heavy tank: four corners", 0, 1000, 700, 11, 4},
  };
  for (const Case& c : cases) {
    enemyList.Clear();
    turretList.Clear();
    bulletList.Clear();
    gs.difficulty = kInsane;
    gs.respawnGrace = c.grace;
    gs.stageFrame = c.stageFrame;
    CharaNode* e = Add(enemyList, c.kind, c.x, 900, 0);
    UpdateEnemies();
    e->state = kStateDying;
    e->stateCount = 20;
    UpdateEnemies();
    EXPECT_EQ(Count(enemyList), 0) << c.what;
    EXPECT_EQ(Count(bulletList), c.shots) << c.what;
    for (CharaNode* b = bulletList.head; b; b = b->next) EXPECT_EQ(b->speed, 60) << c.what;
  }
}

void Steady(CharaNode* e) { e->speed = 8; }

TEST_F(EnemyCommonTest, AxisTrackerLinesUpWithThePlayer) {
  struct Case {
    int32_t angle;
    bool waits;
    int32_t stageFrame;
    int32_t tankX, tankY;
    int32_t dx, dy;
  };
  const AxisKind steady = {Steady, 10, 1, false};
  const Case cases[] = {
      {256, false, 0, 500, 700, 0, 1},   // facing down, player below: forward
      {256, false, 0, 500, 300, 0, -1},  // player above: back
      {256, false, 0, 500, 505, 0, 0},   // inside the dead zone
      {0, false, 0, 700, 500, 1, 0},     // facing right, player right
      {512, false, 0, 700, 500, 1, 0},   // facing left, player right: backward, +x
      {768, false, 0, 500, 300, 0, 0},   // up: only the waiting kinds
      {768, true, 700, 500, 300, 0, -1},
      {256, true, 500, 500, 700, 0, 0},  // vertical waits for frame 600
      {256, true, 601, 500, 700, 0, 1},
      {100, false, 0, 700, 700, 0, 0},    // no rail for other headings
      {1280, true, 700, 700, 700, 0, 0},  // nor out of range, where no table is read
      {-768, true, 700, 700, 300, 0, 0},  // past its end (the sanitizer build sees it)
  };
  for (const Case& c : cases) {
    enemyList.Clear();
    PlaceTank(c.tankX, c.tankY);
    gs.stageFrame = c.stageFrame;
    CharaNode* e = Add(enemyList, 4, 500, 500, c.angle);
    e->state = kStateActive;
    e->hitW = e->hitH = 10;
    AxisKind kind = steady;
    kind.verticalWaits = c.waits;
    TrackAxis(enemyController, e, kind);
    EXPECT_EQ((e->x - 500 * kFixed10) > 0 ? 1 : (e->x < 500 * kFixed10 ? -1 : 0), c.dx) << c.angle;
    EXPECT_EQ((e->y - 500 * kFixed10) > 0 ? 1 : (e->y < 500 * kFixed10 ? -1 : 0), c.dy) << c.angle;
    EXPECT_EQ(e->angle, c.angle);
    EXPECT_EQ(e->timer, 1);
  }
}

TEST_F(EnemyCommonTest, AxisTrackerUndoesABlockedStep) {
  AddBlock(500, 515, 100, 20);  // its top edge, grown by 5, lies at the enemy
  PlaceTank(500, 900);
  CharaNode* e = Add(enemyList, 4, 500, 500, 256);
  e->state = kStateActive;
  e->hitW = e->hitH = 10;
  TrackAxis(enemyController, e, {Steady, 10, 1, false});
  EXPECT_EQ(e->y, 500 * kFixed10);
}

}  // namespace
