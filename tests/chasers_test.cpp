#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "enemies/passes.h"
#include "world_fixture.h"

namespace {

class ChasersTest : public WorldTest {
 protected:
  static std::vector<int> FramesWithShots(const std::vector<std::vector<CharaNode>>& made) {
    std::vector<int> out;
    for (size_t f = 0; f < made.size(); f++)
      if (!made[f].empty()) out.push_back(static_cast<int>(f));
    return out;
  }
};

TEST_F(ChasersTest, ALightTankDrivesStraightUntilEngaged) {
  PlaceTank(720, 300);
  CharaNode* e = Add(enemyList, 1, 300, 1000, 0);  // far away, facing right
  RunEnemies(30);
  EXPECT_EQ(e->angle, 0);
  EXPECT_EQ(e->work3, 0);
  EXPECT_GT(e->x, 300 * kPx);
  EXPECT_EQ(e->y, 1000 * kPx);
  // Within 320 px it engages for good and turns toward the player.
  PlaceTank(e->x / kPx + 100, 1000 - 200);
  RunEnemies(1);
  EXPECT_EQ(e->work3, 1);
  EXPECT_NE(e->angle, 0);
  PlaceTank(1400, 100);
  RunEnemies(5);
  EXPECT_EQ(e->work3, 1);
}

TEST_F(ChasersTest, TouchingTerrainEngagesALightTank) {
  PlaceTank(1400, 100);
  AddBlock(360, 1000, 100, 100);       // ahead, its left edge at 310
  CharaNode* e = Add(enemyList, 1, 280, 1000, 0);
  for (int f = 0; f < 20 && e->work3 == 0; f++) RunEnemies(1);
  EXPECT_EQ(e->work3, 1);
}

TEST_F(ChasersTest, AnUnengagedTankBlockedByAnotherStandsStillFacingTheSameWay) {
  PlaceTank(1400, 100);
  Add(enemyList, 1, 300, 1000, 0);
  CharaNode* wall = enemyList.head;
  CharaNode* e = Add(enemyList, 1, 268, 1000, 0);  // right behind it, facing it
  RunEnemies(1);
  wall->speed = 0;
  wall->type = 99;  // holds its ground from now on
  const int32_t x = e->x;
  RunEnemies(10);
  EXPECT_EQ(e->x, x);
  EXPECT_EQ(e->angle, 0);
  EXPECT_EQ(e->work2, 0);
  // Once engaged, an undone move sends it into turning away.
  e->work3 = 1;
  RunEnemies(1);
  EXPECT_EQ(e->work2, 1);
}

TEST_F(ChasersTest, ALightTankFiresEveryS32FramesWhenFacingThePlayer) {
  const int interval[4] = {96, 72, 48, 32};
  for (int d = 0; d < 4; d++) {
    enemyList.Clear();
    gs.difficulty = d;
    PlaceTank(720, 960);
    // Straight below the player, facing it, stopped by the player's circle.
    CharaNode* e = Add(enemyList, 1, 720, 990, 768);
    const auto made = RunEnemies(2 + 2 * interval[d]);
    EXPECT_EQ(FramesWithShots(made), (std::vector<int>{1, 1 + interval[d], 1 + 2 * interval[d]}))
        << d;
    const CharaNode& b = made[1][0];
    EXPECT_EQ(b.type, 1);
    EXPECT_EQ(b.speed, d == 0 ? 17 : d == 1 ? 21 : 26);
    EXPECT_EQ(e->y, 990 * kPx);
  }
}

TEST_F(ChasersTest, TwinGunBurstsHoldTwoToSixPairs) {
  const int pairs[4] = {2, 3, 4, 6};
  const int s160[4] = {480, 360, 240, 160};
  for (int d = 0; d < 4; d++) {
    enemyList.Clear();
    gs.difficulty = d;
    PlaceTank(720, 960);
    Add(enemyList, 9, 720, 998, 768);
    const auto made = RunEnemies(s160[d]);
    int volleys = 0;
    for (const auto& frame : made) {
      if (frame.empty()) continue;
      EXPECT_EQ(frame.size(), 2u);
      volleys++;
    }
    EXPECT_EQ(volleys, pairs[d]) << d;
  }
}

TEST_F(ChasersTest, AFanTankFiresTwoFansAWindowWithTheSecondOpened) {
  gs.difficulty = 1;
  PlaceTank(720, 960);
  CharaNode* e = Add(enemyList, 2, 720, 1160, 768);
  const auto made = RunEnemies(360);  // one S(160) window on NORMAL
  std::vector<int> fans = FramesWithShots(made);
  ASSERT_EQ(fans.size(), 2u);
  EXPECT_EQ(fans[0] + 1, 26);  // timer 26 and 34: the window's candidate phases
  EXPECT_EQ(fans[1] + 1, 34);
  for (int f : fans) EXPECT_EQ(made[f].size(), 14u);
  // The first fan's pairs coincide; the second opens them by 8 each side.
  std::set<int32_t> first, second;
  for (const CharaNode& b : made[fans[0]]) first.insert(b.angle);
  for (const CharaNode& b : made[fans[1]]) second.insert(b.angle);
  EXPECT_EQ(first.size(), 7u);
  EXPECT_EQ(second.size(), 14u);
  EXPECT_EQ(e->work3, 0);  // reset once the window has passed
}

TEST_F(ChasersTest, ChargerFireCadencesPerDifficulty) {
  struct Case { int difficulty, twinPairs, spreads; };
  const Case cases[] = {{0, 2, 1}, {1, 4, 0}, {2, 4, 1}, {3, 6, 1}};
  const int s320[4] = {960, 720, 480, 320};
  for (const Case& c : cases) {
    enemyList.Clear();
    gs.difficulty = c.difficulty;
    PlaceTank(720, 960);
    // Pinned against the player, so that it stays in view and never moves off.
    Add(enemyList, 13, 720, 1000, 768);
    const auto made = RunEnemies(s320[c.difficulty]);
    int twin = 0, spread = 0;
    for (const auto& frame : made)
      for (const CharaNode& b : frame) (b.type == 4 ? spread : twin)++;
    EXPECT_EQ(twin, 2 * c.twinPairs) << c.difficulty;
    EXPECT_EQ(spread, 2 * c.spreads) << c.difficulty;
  }
}

TEST_F(ChasersTest, HeavyTankWaitsForFrame400WhileItsRhythmRuns) {
  gs.stageFrame = 100;
  PlaceTank(720, 600);
  CharaNode* e = Add(enemyList, 11, 720, 960, 768);
  RunEnemies(50);
  EXPECT_EQ(e->y, 960 * kPx);
  EXPECT_EQ(e->timer, 50);
  EXPECT_EQ(Count(turretList), 2);
  gs.stageFrame = 401;
  RunEnemies(1);
  EXPECT_LT(e->y, 960 * kPx);
}

}  // namespace
