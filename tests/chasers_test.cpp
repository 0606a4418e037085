#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "enemies/passes.h"
#include "enemies/steering.h"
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

TEST_F(ChasersTest, SetUpValuesAndTurretMounts) {
  // Every turret's barrel starts toward the player.
  struct Mounted {
    int32_t kind, side, forward;
  };
  struct Case {
    int32_t kind, hp, size;
    std::vector<Mounted> turrets;
  };
  const Case cases[] = {
      {1, 200, 16, {}},          {2, 600, 32, {}}, {3, 400, 32, {{1, 0, -4}}},
      {8, 320, 24, {{6, 0, 0}}}, {9, 240, 26, {}}, {11, 3000, 41, {{7, 0, -22}, {8, 0, 24}}},
      {13, 400, 32, {}},
  };
  PlaceTank(900, 1200);
  const int32_t toward = AngleTo(600 * kFixed10, 700 * kFixed10, 900 * kFixed10, 1200 * kFixed10);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    enemyList.Clear();
    turretList.Clear();
    CharaNode* e = Add(enemyList, c.kind, 600, 700, 0);
    RunEnemies(1);
    ExpectSetUp(e, c.hp, c.size, c.size);
    std::vector<Mount> mounts;
    for (const Mounted& m : c.turrets) mounts.push_back({m.kind, m.side, m.forward, toward});
    ExpectMounts(e, mounts);
  }
}

TEST_F(ChasersTest, SpeedsFollowEachKindsRhythm) {
  // Far from the player and from any wall: every frame is one free step at
  // the speed of the frame's phase.
  struct Phase {
    int32_t from, speed;
  };
  struct Case {
    int32_t kind, period;
    std::vector<Phase> phases;
  };
  const Case cases[] = {
      {1, 80, {{0, 15}, {16, 9}}},           {9, 80, {{0, 15}, {16, 9}}},
      {2, 80, {{0, 4}, {20, 2}, {40, 16}}},  {3, 80, {{0, 10}, {20, 2}, {40, 12}}},
      {8, 80, {{0, 10}, {20, 2}, {40, 12}}}, {11, 120, {{0, 7}, {50, 4}}},
  };
  for (const Case& c : cases) {
    enemyList.Clear();
    turretList.Clear();
    PlaceTank(720, 700);
    CharaNode* e = Add(enemyList, c.kind, 720, 1300, 768);
    for (int32_t f = 0; f < c.period; f++) {
      const int32_t x = e->x, y = e->y;
      RunEnemies(1);
      int32_t speed = 0;
      for (const Phase& p : c.phases)
        if (f >= p.from) speed = p.speed;
      EXPECT_EQ(e->speed, speed) << c.kind << " phase " << f;
      EXPECT_EQ(e->x - x, CosTable[e->angle] * speed) << c.kind << " phase " << f;
      EXPECT_EQ(e->y - y, SinTable[e->angle] * speed) << c.kind << " phase " << f;
    }
  }
  // The charger gathers speed by one a frame up to 20, along its body heading.
  enemyList.Clear();
  turretList.Clear();
  PlaceTank(720, 700);
  CharaNode* e = Add(enemyList, 13, 720, 1300, 768);
  for (int32_t f = 1; f <= 25; f++) {
    const int32_t x = e->x;
    RunEnemies(1);
    EXPECT_EQ(e->speed, std::min(f, 20)) << f;
    EXPECT_EQ(e->x - x, CosTable[e->bodyAngle()] * e->speed) << f;
  }
}

TEST_F(ChasersTest, TurningAwayTakesEachKindsDetourSpeed) {
  // Put into turn-away in open ground, a chaser makes one step along its
  // heading plus the detour turn at its turn-away speed, then chases again.
  struct Case {
    int32_t kind, speedBefore, speed;
  };
  const Case cases[] = {
      {1, 0, 15},  // unchanged: the dash speed set at the frame's start
      {9, 0, 15}, {2, 0, 16}, {3, 0, 16}, {8, 0, 16}, {11, 0, 6}, {13, 5, 6}, {13, 20, 20},
  };
  for (const Case& c : cases) {
    enemyList.Clear();
    turretList.Clear();
    PlaceTank(720, 700);
    CharaNode* e = Add(enemyList, c.kind, 720, 1300, 768);
    RunEnemies(1);
    e->steerMode() = kSteerTurnAway;
    e->detourTurn() = 64;
    e->speed = c.speedBefore;
    const int32_t x = e->x, y = e->y;
    const int32_t h = NormalizeAngle((c.kind == 13 ? e->bodyAngle() : e->angle) + 64);
    RunEnemies(1);
    EXPECT_EQ(e->speed, c.speed) << c.kind;
    EXPECT_EQ(e->x - x, CosTable[h] * c.speed) << c.kind;
    EXPECT_EQ(e->y - y, SinTable[h] * c.speed) << c.kind;
    EXPECT_EQ(e->steerMode(), kSteerChase) << c.kind;
  }
}

TEST_F(ChasersTest, ChasersFleeOnlyWhenThePlayerIsNearerThanTheirRadius) {
  // Facing the player in the steering phase: a fleeing chaser turns toward
  // the opposite heading by its turn step, one that chases keeps its heading.
  struct Case {
    int32_t kind, radius, turn;
  };
  const Case cases[] = {{2, 120, 8}, {3, 240, 2}, {8, 240, 2}, {11, 40, 2}, {13, 100, 4}};
  for (const Case& c : cases) {
    for (int32_t distance : {c.radius - 1, c.radius}) {
      enemyList.Clear();
      turretList.Clear();
      PlaceTank(600 + distance, 960);
      CharaNode* e = Add(enemyList, c.kind, 600, 960, 0);
      RunEnemies(1);
      const int32_t body = c.kind == 13 ? e->bodyAngle() : e->angle;
      EXPECT_EQ(body, distance < c.radius ? c.turn : 0) << c.kind << " at " << distance;
    }
  }
}

TEST_F(ChasersTest, ALightTankDrivesStraightUntilEngaged) {
  PlaceTank(720, 300);
  CharaNode* e = Add(enemyList, 1, 300, 1000, 0);  // far away, facing right
  RunEnemies(30);
  EXPECT_EQ(e->angle, 0);
  EXPECT_EQ(e->engaged(), 0);
  EXPECT_GT(e->x, 300 * kFixed10);
  EXPECT_EQ(e->y, 1000 * kFixed10);
  // Within 320 px it engages for good and turns toward the player.
  PlaceTank(e->x / kFixed10 + 100, 1000 - 200);
  RunEnemies(1);
  EXPECT_EQ(e->engaged(), 1);
  EXPECT_NE(e->angle, 0);
  PlaceTank(1400, 100);
  RunEnemies(5);
  EXPECT_EQ(e->engaged(), 1);
}

TEST_F(ChasersTest, TouchingTerrainEngagesALightTank) {
  PlaceTank(1400, 100);
  AddBlock(360, 1000, 100, 100);  // ahead, its left edge at 310
  CharaNode* e = Add(enemyList, 1, 280, 1000, 0);
  for (int f = 0; f < 20 && e->engaged() == 0; f++) RunEnemies(1);
  EXPECT_EQ(e->engaged(), 1);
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
  EXPECT_EQ(e->steerMode(), kSteerChase);
  // Once engaged, an undone move sends it into turning away.
  e->engaged() = 1;
  RunEnemies(1);
  EXPECT_EQ(e->steerMode(), kSteerTurnAway);
}

TEST_F(ChasersTest, ALightTankFiresEveryS32FramesWhenFacingThePlayer) {
  const int interval[4] = {96, 72, 48, 32};
  for (int d = 0; d < kDifficultyCount; d++) {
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
    EXPECT_EQ(e->y, 990 * kFixed10);
  }
}

TEST_F(ChasersTest, TwinGunBurstsHoldTwoToSixPairs) {
  const int pairs[4] = {2, 3, 4, 6};
  const int s160[4] = {480, 360, 240, 160};
  for (int d = 0; d < kDifficultyCount; d++) {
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
  gs.difficulty = kNormal;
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
  EXPECT_EQ(e->fansFired(), 0);  // reset once the window has passed
}

TEST_F(ChasersTest, ChargerFireCadencesPerDifficulty) {
  struct Case {
    int difficulty, twinPairs, spreads;
  };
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

TEST_F(ChasersTest, TheChargersSpreadDrawsOnceAndOpensBothWays) {
  // INSANE: the spread comes at timer 194. Pinned against the player, the
  // charger draws nothing else.
  struct Case {
    const char* what;
    int32_t grace;
    size_t bullets;
  };
  const Case cases[] = {{"made", 0, 2}, {"refused by the spawner", 1, 0}};
  for (const Case& c : cases) {
    enemyList.Clear();
    gs.difficulty = kInsane;
    PlaceTank(720, 960);
    CharaNode* e = Add(enemyList, 13, 720, 1000, 768);
    const auto early = RunEnemies(193);
    for (const auto& frame : early)
      for (const CharaNode& b : frame) EXPECT_NE(b.type, 4) << c.what;
    SeedRandom(11);
    const int32_t r = NextRandom() % 128 - 64;
    SeedRandom(11);
    gs.respawnGrace = c.grace;
    const auto made = RunEnemies(1);
    gs.respawnGrace = 0;
    EXPECT_EQ(DrawsSince(11, 10), 1) << c.what;
    ASSERT_EQ(made[0].size(), c.bullets) << c.what;
    if (c.bullets == 0) continue;
    ASSERT_NE(r, 0);
    const int32_t a = e->angle;
    const CharaNode& left = made[0][0];
    const CharaNode& right = made[0][1];
    EXPECT_EQ(left.angle, NormalizeAngle(a + r));
    EXPECT_EQ(right.angle, NormalizeAngle(a - r));
    EXPECT_TRUE(LeftFrom(left, e->x, e->y, -23, 25, a));
    EXPECT_TRUE(LeftFrom(right, e->x, e->y, 23, 25, a));
    for (const CharaNode& b : made[0]) {
      EXPECT_EQ(b.type, 4);
      EXPECT_EQ(b.speed, 24);
    }
  }
}

TEST_F(ChasersTest, HeavyTankWaitsForFrame400WhileItsRhythmRuns) {
  gs.stageFrame = 100;
  PlaceTank(720, 600);
  CharaNode* e = Add(enemyList, 11, 720, 960, 768);
  RunEnemies(50);
  EXPECT_EQ(e->y, 960 * kFixed10);
  EXPECT_EQ(e->timer, 50);
  EXPECT_EQ(Count(turretList), 2);
  gs.stageFrame = 401;
  RunEnemies(1);
  EXPECT_LT(e->y, 960 * kFixed10);
}

}  // namespace
