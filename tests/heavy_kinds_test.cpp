#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "actors/fixed_math.h"
#include "enemies/passes.h"
#include "player/hits.h"
#include "world_fixture.h"

namespace {

class HeavyKindsTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    gs.difficulty = kInsane;  // no stretched intervals, no slowed bullets
  }
  static size_t Total(const std::vector<std::vector<CharaNode>>& made) {
    size_t n = 0;
    for (const auto& frame : made) n += frame.size();
    return n;
  }
  // A boss alone at (x, y) px facing down, set up by one enemy pass.
  static CharaNode* LoneBoss(int32_t x, int32_t y) {
    enemyList.Clear();
    turretList.Clear();
    CharaNode* e = Add(enemyList, 16, x, y, 256);
    RunEnemies(1);
    return e;
  }
  static std::vector<int32_t> Angles(const std::vector<CharaNode>& bullets) {
    std::vector<int32_t> out;
    for (const CharaNode& b : bullets) out.push_back(b.angle);
    return out;
  }
};

// --- Kind 14 ------------------------------------------------------------

TEST_F(HeavyKindsTest, HeavyNineMuzzleLauncherRidesItsAxisOutsideTheDeadZone) {
  struct Case {
    int32_t angle, dx, dy;  // player offset from the enemy, px
    int32_t moveX, moveY;   // sign of the expected move
  };
  const Case cases[] = {
      {256, 0, 200, 0, 1},   {256, 0, -200, 0, -1}, {256, 300, 39, 0, 0}, {256, 300, 40, 0, 1},
      {0, 200, 0, 1, 0},     {0, -40, 300, -1, 0},  {0, 39, 300, 0, 0},   {512, 200, 0, 1, 0},
      {512, -200, 0, -1, 0}, {512, -39, 300, 0, 0}, {768, 0, -300, 0, 0}, {768, 0, 300, 0, 0},
      {100, 300, 300, 0, 0},
  };
  for (const Case& k : cases) {
    enemyList.Clear();
    PlaceTank(720 + k.dx, 960 + k.dy);
    CharaNode* e = Add(enemyList, 14, 720, 960, k.angle);
    RunEnemies(1);
    const int32_t mx = e->x - 720 * kFixed10, my = e->y - 960 * kFixed10;
    EXPECT_EQ((mx > 0) - (mx < 0), k.moveX) << k.angle << " " << k.dx << "," << k.dy;
    EXPECT_EQ((my > 0) - (my < 0), k.moveY) << k.angle << " " << k.dx << "," << k.dy;
    EXPECT_EQ(e->angle, k.angle);
  }
}

TEST_F(HeavyKindsTest, HeavyNineMuzzleLauncherSpeedsUpAfterSixteenFramesOfEighty) {
  PlaceTank(720, 1800);
  CharaNode* e = Add(enemyList, 14, 720, 300, 256);
  std::vector<int32_t> steps;
  for (int f = 0; f < 82; f++) {
    const int32_t y = e->y;
    RunEnemies(1);
    steps.push_back(e->y - y);
  }
  for (int f = 0; f < 82; f++) EXPECT_EQ(steps[f], SinTable[256] * (f % 80 < 16 ? 4 : 6)) << f;
}

TEST_F(HeavyKindsTest, HeavyNineMuzzleLauncherOpensItsHatchFiresFourGridsAndCloses) {
  const int32_t interval[4] = {30, 22, 15, 10};
  const int32_t speed[4] = {14, 18, 22, 22};
  for (int d = 0; d < kDifficultyCount; d++) {
    enemyList.Clear();
    gs.difficulty = d;
    PlaceTank(720, 960);
    // Level with the player on its axis, so it holds still.
    CharaNode* e = Add(enemyList, 14, 720, 800, 0);
    std::vector<int32_t> frames;
    std::vector<size_t> volleys;
    for (int tick = 0; tick < 17; tick++) {
      const auto made = RunEnemies(tick == 0 ? 2 : interval[d]);
      EXPECT_EQ(Total(made), made.back().size()) << "only fire ticks shoot";
      frames.push_back(e->frame);
      volleys.push_back(made.back().size());
      for (const CharaNode& b : made.back()) {
        EXPECT_EQ(b.type, 0);
        EXPECT_EQ(b.speed, speed[d]);
        EXPECT_EQ(b.angle, AngleTo(e->x, e->y, player.rec.x, player.rec.y));
      }
    }
    EXPECT_EQ(frames, (std::vector<int32_t>{1, 2, 3, 3, 3, 3, 3, 3, 2, 1, 0, 0, 0, 0, 0, 0, 1}))
        << d;
    EXPECT_EQ(volleys, (std::vector<size_t>{0, 0, 0, 9, 9, 9, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}))
        << d;
    EXPECT_EQ(e->hatchStep(), 1);
    EXPECT_EQ(e->x, 720 * kFixed10);
  }
}

TEST_F(HeavyKindsTest, HeavyNineMuzzleLauncherGridMuzzlesFollowItsHeading) {
  PlaceTank(720, 960);
  CharaNode* e = Add(enemyList, 14, 900, 960, 256);  // level with the player
  const auto made = RunEnemies(2 + 3 * 10);
  const std::vector<CharaNode>& grid = made.back();
  ASSERT_EQ(grid.size(), 9u);
  int i = 0;
  for (int32_t forward : {-15, 0, 15})
    for (int32_t side : {-15, 0, 15}) {
      EXPECT_EQ(grid[i].x, OffsetX(e->x, side, forward, 256)) << i;
      EXPECT_EQ(grid[i].y, OffsetY(e->y, side, forward, 256)) << i;
      i++;
    }
  // Along heading 256, forward runs down the screen and sideways along x.
  EXPECT_LT(grid[0].y, grid[8].y);
  EXPECT_LT(grid[0].x, grid[8].x);
}

// --- Kinds 15 and 16: the patrol -----------------------------------------

TEST_F(HeavyKindsTest, PatrolStartsAtStageFrame150AndTurnsBackAtWalls) {
  for (int32_t kind : {15, 16}) {
    enemyList.Clear();
    turretList.Clear();
    terrain.Clear();
    PlaceTank(1300, 1800);
    gs.stageFrame = 100;
    CharaNode* e = Add(enemyList, kind, 300, 400, 0);  // facing right
    for (; gs.stageFrame < 150; gs.stageFrame++) RunEnemies(1);
    EXPECT_EQ(e->x, 300 * kFixed10) << kind;
    EXPECT_EQ(e->patrolSign(), 0) << kind;
    // Walls at x 150 and 450; scale 2 grows them by the whole hit size.
    AddBlock(100, 400, 100, 100);
    AddBlock(500, 400, 100, 100);
    std::vector<int32_t> steps, turnsAt, directions;
    for (int f = 0; f < 800; f++, gs.stageFrame++) {
      const int32_t x = e->x, direction = e->patrolSign();
      RunEnemies(1);
      steps.push_back(e->x - x);
      if (e->patrolSign() != direction) {
        turnsAt.push_back(e->x);
        directions.push_back(e->patrolSign());
      }
    }
    // The timer ran 50 frames before the patrol began: 9 for timer 60..79.
    EXPECT_EQ(steps[0], CosTable[0] * 6) << kind;
    EXPECT_EQ(steps[9], CosTable[0] * 6) << kind;
    EXPECT_EQ(steps[10], CosTable[0] * 9) << kind;
    EXPECT_EQ(steps[29], CosTable[0] * 9) << kind;
    EXPECT_EQ(steps[30], CosTable[0] * 6) << kind;
    // Back and forth between the walls, stopping just short of each.
    ASSERT_GE(directions.size(), 3u) << kind;
    EXPECT_EQ(directions[0], 1) << kind;
    for (size_t i = 1; i < directions.size(); i++) {
      EXPECT_EQ(directions[i], i % 2 ? -1 : 1) << kind << " " << i;
      // Within one step (at most 9·127/1024 px) of the grown edge.
      const int32_t edge = (i % 2 ? 450 - e->hitW : 150 + e->hitW) * kFixed10;
      EXPECT_LT(std::abs(turnsAt[i] - edge), 9 * 127) << kind << " " << i;
      EXPECT_EQ(turnsAt[i] < edge, i % 2 == 1) << kind << " " << i;
    }
    EXPECT_EQ(e->y, 400 * kFixed10);
  }
}

TEST_F(HeavyKindsTest, PatrolNeverStartsWhenCreatedAfterFrame150) {
  for (int32_t kind : {15, 16}) {
    enemyList.Clear();
    turretList.Clear();
    gs.stageFrame = 151;
    CharaNode* e = Add(enemyList, kind, 300, 400, 0);
    for (int f = 0; f < 300; f++, gs.stageFrame++) RunEnemies(1);
    EXPECT_EQ(e->x, 300 * kFixed10) << kind;
    EXPECT_EQ(e->patrolSign(), 0) << kind;
    EXPECT_EQ(e->timer, 300) << kind;
  }
}

TEST_F(HeavyKindsTest, BossBelow990AlwaysHeadsUp) {
  PlaceTank(1300, 1800);
  // Its upward step is blocked at once: the block's reach ends at y 995.
  AddBlock(720, 919, 200, 20);
  gs.stageFrame = 150;
  CharaNode* e = Add(enemyList, 16, 720, 995, 256);
  RunEnemies(1);  // down by 6·127/128 px, past the limit
  EXPECT_GT(e->y, 995 * kFixed10);
  EXPECT_EQ(e->patrolSign(), -1);
  gs.stageFrame++;
  RunEnemies(1);
  EXPECT_EQ(e->y, 995 * kFixed10);
  // Each undone step up turns it down, and the limit turns it up again.
  for (int f = 0; f < 3; f++) {
    RunEnemies(1);
    EXPECT_EQ(e->y, 995 * kFixed10);
    EXPECT_EQ(e->patrolSign(), -1);
  }
}

// --- Kind 15: fire -------------------------------------------------------

TEST_F(HeavyKindsTest, FourWayBatteryAddsPatternsAsEnemiesFall) {
  // One INSANE S(320) cycle: four-way volleys at timer 2, 82, 162, 242; the
  // S(320) patterns at 2 and 162; the spiral every 20 and the random four
  // every 16 frames from timer 2.
  struct Case {
    int32_t enemies;
    size_t bullets;
  };
  const Case cases[] = {{6, 64},
                        {5, 64},
                        {4, 64 + 5},
                        {3, 64 + 5 + 17},
                        {2, 64 + 22 + 16 * 12},
                        {1, 64 + 22 + 192 + 20 * 4}};
  for (const Case& k : cases) {
    enemyList.Clear();
    PlaceTank(720, 960);
    CharaNode* e = Add(enemyList, 15, 720, 760, 0);
    gs.enemyCount = k.enemies;
    const auto made = RunEnemies(320);
    EXPECT_EQ(Total(made), k.bullets) << k.enemies;
    EXPECT_EQ(e->x, 720 * kFixed10);
  }
}

TEST_F(HeavyKindsTest, FourWayBatteryPatternsKeepTheirPhasesAndSpeeds) {
  // With three enemies left: the four-way volley every S(80); an aimed shot
  // at phase 162 of S(320); at phase 2 the diagonal four, an aimed shot and
  // the ring of sixteen. Every pattern but the four-way volley is kind 3.
  struct Shot {
    int32_t speed, angle;
  };
  for (int d : {2, 3}) {
    enemyList.Clear();
    gs.difficulty = d;
    PlaceTank(720, 960);
    CharaNode* e = Add(enemyList, 15, 720, 760, 0);
    gs.enemyCount = 3;
    const int32_t s80 = ScaleInterval(80), s320 = ScaleInterval(320);
    const int32_t aim = AngleTo(e->x, e->y, player.rec.x, player.rec.y);
    const auto made = RunEnemies(2 * s320);
    for (int32_t timer = 1; timer <= 2 * s320; timer++) {
      std::vector<Shot> expected;
      if (timer % s320 == 2) {
        for (int32_t a : {128, 384, 640, 896}) expected.push_back({12, a});
        expected.push_back({10, aim});
        for (int32_t a = 0; a < kFullTurn; a += kFullTurn / 16) expected.push_back({16, a});
      }
      if (timer % s320 == 162) expected.push_back({10, aim});
      const std::vector<CharaNode>& v = made[timer - 1];
      const size_t fourWay = timer % s80 == 2 ? 16 : 0;
      ASSERT_EQ(v.size(), fourWay + expected.size()) << d << " timer " << timer;
      for (size_t i = 0; i < fourWay; i++) EXPECT_EQ(v[i].type, 2);
      for (size_t i = 0; i < expected.size(); i++) {
        const CharaNode& b = v[fourWay + i];
        EXPECT_EQ(b.type, 3) << d << " timer " << timer << " " << i;
        EXPECT_EQ(b.speed, expected[i].speed) << d << " timer " << timer << " " << i;
        EXPECT_EQ(b.angle, expected[i].angle) << d << " timer " << timer << " " << i;
        EXPECT_EQ(b.x, e->x);
        EXPECT_EQ(b.y, e->y);
      }
    }
  }
}

TEST_F(HeavyKindsTest, FourWayBatteryVolleyLeavesFromItsFourSides) {
  PlaceTank(720, 1000);
  CharaNode* e = Add(enemyList, 15, 720, 760, 512);  // its own heading plays no part
  gs.enemyCount = 5;
  const auto made = RunEnemies(2);
  const std::vector<CharaNode>& v = made[1];
  ASSERT_EQ(v.size(), 16u);
  for (int i = 0; i < 16; i++) {
    const int32_t dx = (v[i].x - e->x) / kFixed10, dy = (v[i].y - e->y) / kFixed10;
    EXPECT_EQ(v[i].type, 2);
    EXPECT_EQ(v[i].speed, 20);
    switch (v[i].angle) {
      case 768: EXPECT_EQ(dy, -47) << i; break;  // 48 px along heading 256 is 47.6
      case 256: EXPECT_EQ(dy, 47) << i; break;
      case 512: EXPECT_EQ(dx, -45) << i; break;
      case 0: EXPECT_EQ(dx, 45) << i; break;
      default: ADD_FAILURE() << v[i].angle;
    }
  }
  EXPECT_EQ(Angles(v), (std::vector<int32_t>{768, 768, 768, 768, 256, 256, 256, 256, 512, 512, 512,
                                             512, 0, 0, 0, 0}));
}

TEST_F(HeavyKindsTest, FourWayBatterySpiralArmsAreMirroredAboutAngleZero) {
  PlaceTank(720, 960);
  CharaNode* e = Add(enemyList, 15, 720, 760, 0);
  gs.enemyCount = 2;
  const auto made = RunEnemies(2 + 20);
  for (int f : {1, 21}) {
    // Timer 2 also has the four-way volley and both S(320) patterns.
    ASSERT_EQ(made[f].size(), (f == 1 ? 16u + 4u + 17u : 0u) + 12u) << f;
    std::vector<CharaNode> arms(made[f].end() - 12, made[f].end());
    const int32_t u = 48 * f;  // the spiral angle that frame
    std::vector<int32_t> mirrored;
    const int32_t offsets[6] = {0, 512, -16, 16, 496, 528};
    const int32_t speeds[6] = {20, 20, 18, 18, 18, 18};
    for (int i = 0; i < 6; i++) {
      EXPECT_EQ(arms[i].angle, NormalizeAngle(u + offsets[i])) << f << " " << i;
      EXPECT_EQ(arms[i + 6].angle, NormalizeAngle(kFullTurn - u + offsets[i])) << f << " " << i;
      EXPECT_EQ(arms[i].speed, speeds[i]);
      EXPECT_EQ(arms[i + 6].speed, speeds[i]);
      EXPECT_EQ(arms[i].type, 3);
      mirrored.push_back(NormalizeAngle(-arms[i].angle));
    }
    std::vector<int32_t> second = Angles(std::vector<CharaNode>(arms.begin() + 6, arms.end()));
    std::sort(second.begin(), second.end());
    std::sort(mirrored.begin(), mirrored.end());
    EXPECT_EQ(second, mirrored) << f;
  }
  // 0, 48, ..., 1008 (used by the 22nd frame), then back to 0.
  EXPECT_EQ(e->spiralAngle(), 0);
}

TEST_F(HeavyKindsTest, FourWayBatteryLastStandDrawsOneRandomAnglePerBullet) {
  PlaceTank(720, 960);
  Add(enemyList, 15, 720, 760, 0);
  gs.enemyCount = 1;
  SeedRandom(7);
  std::vector<int32_t> expected;
  for (int i = 0; i < 4; i++) expected.push_back(NextRandom() % kFullTurn);
  SeedRandom(7);
  const auto made = RunEnemies(2);
  std::vector<CharaNode> last(made[1].end() - 4, made[1].end());
  EXPECT_EQ(Angles(last), expected);
  for (int i = 0; i < 4; i++) EXPECT_EQ(last[i].speed, 24 + 4 * i);
  EXPECT_EQ(DrawsSince(7, 10), 4);
}

// --- Kind 16 -------------------------------------------------------------

TEST_F(HeavyKindsTest, BossMountsFiveTurretsAimedAtThePlayerAndIsABox) {
  PlaceTank(900, 1200);
  CharaNode* e = LoneBoss(720, 700);
  const int32_t a = AngleTo(720 * kFixed10, 700 * kFixed10, 900 * kFixed10, 1200 * kFixed10);
  ExpectMounts(
      e, {{7, -77, -50, a}, {8, -77, 39, a}, {7, 77, -50, a}, {8, 77, 39, a}, {10, 0, -16, a}});
  ExpectSetUp(e, 54000, 114, 66);
  // A 4-px shot level with the centre 100 px aside hits; 100 px above misses.
  EXPECT_TRUE(Touches(e, e->x + 100 * kFixed10, e->y, 4, 4));
  EXPECT_TRUE(Touches(e, e->x - 100 * kFixed10, e->y, 4, 4));
  EXPECT_FALSE(Touches(e, e->x, e->y - 100 * kFixed10, 4, 4));
}

TEST_F(HeavyKindsTest, BossSalvoesFlyFromEightMuzzlesAtTheAimAboveItsCentre) {
  PlaceTank(800, 960);
  CharaNode* e = Add(enemyList, 16, 720, 800, 256);
  const auto made = RunEnemies(120);
  std::vector<int> fired;
  for (int f = 0; f < 120; f++)
    if (!made[f].empty()) fired.push_back(f + 1);  // the timer that frame
  EXPECT_EQ(fired, (std::vector<int>{82, 98, 114}));
  const std::vector<CharaNode>& v = made[81];
  ASSERT_EQ(v.size(), 8u);
  const int32_t a = AngleTo(e->x, e->y - 54 * kFixed10, player.rec.x, player.rec.y);
  const int32_t muzzles[8][2] = {{-23, -57}, {-23, -49}, {-16, -57}, {-16, -49},
                                 {16, -57},  {16, -49},  {23, -57},  {23, -49}};
  for (int i = 0; i < 8; i++) {
    EXPECT_EQ(v[i].x, OffsetX(e->x, muzzles[i][0], muzzles[i][1], 256)) << i;
    EXPECT_EQ(v[i].y, OffsetY(e->y, muzzles[i][0], muzzles[i][1], 256)) << i;
    EXPECT_EQ(v[i].angle, a);
    EXPECT_EQ(v[i].type, 0);
    EXPECT_EQ(v[i].speed, 20);
  }
  EXPECT_NE(a, AngleTo(e->x, e->y, player.rec.x, player.rec.y));
}

TEST_F(HeavyKindsTest, TheBossTurnsUpOnlyOncePast990Pixels) {
  // A step down at the start of the patrol is 6 x 127 units: from one unit
  // higher than this start it would end past the limit.
  struct Case {
    int32_t y, direction;
  };
  const Case cases[] = {{990 * kFixed10 - 762, 1}, {990 * kFixed10 - 761, -1}};
  for (const Case& c : cases) {
    enemyList.Clear();
    turretList.Clear();
    PlaceTank(1300, 1800);
    gs.stageFrame = 149;
    CharaNode* e = Add(enemyList, 16, 720, 0, 256);
    e->y = c.y;
    RunEnemies(1);  // set up; standing
    gs.stageFrame = 150;
    RunEnemies(1);
    EXPECT_EQ(e->y, c.y + 762) << c.y;
    EXPECT_EQ(e->patrolSign(), c.direction) << c.y;
  }
}

TEST_F(HeavyKindsTest, BossShellsComeEveryS140Frames) {
  const int32_t s140[4] = {420, 315, 210, 140};
  for (int d = 0; d < kDifficultyCount; d++) {
    gs.difficulty = d;
    PlaceTank(800, 960);
    CharaNode* e = LoneBoss(720, 800);
    e->hp = 1000;
    const auto made = RunEnemies(s140[d] + 2);
    std::vector<int> shellTimers;
    for (size_t f = 0; f < made.size(); f++)
      for (const CharaNode& b : made[f])
        if (b.type == 6) {
          shellTimers.push_back(static_cast<int>(f) + 2);
          break;
        }
    EXPECT_EQ(shellTimers, (std::vector<int>{2, s140[d] + 2})) << d;
  }
}

TEST_F(HeavyKindsTest, BossShellsStartBelow18000HitPoints) {
  for (int32_t hp : {18000, 17999}) {
    PlaceTank(800, 960);
    CharaNode* e = LoneBoss(720, 800);
    e->hp = hp;
    const auto made = RunEnemies(1);  // timer 2
    if (hp == 18000) {
      EXPECT_TRUE(made[0].empty());
      continue;
    }
    ASSERT_EQ(made[0].size(), 4u);
    const int32_t u = AngleTo(e->x, e->y - 65 * kFixed10, player.rec.x, player.rec.y);
    const int32_t turns[4] = {-240, -90, 90, 240};
    for (int i = 0; i < 4; i++) {
      EXPECT_EQ(made[0][i].type, 6);
      EXPECT_EQ(made[0][i].speed, 40);
      EXPECT_EQ(made[0][i].angle, NormalizeAngle(u + turns[i])) << i;
      EXPECT_EQ(made[0][i].x, e->x);
      EXPECT_EQ(made[0][i].y, OffsetY(e->y, 0, -54, 256));
    }
  }
}

TEST_F(HeavyKindsTest, BossDiesIntoAWreckThatStays) {
  gs.difficulty = kNormal;
  PlaceTank(800, 960);
  CharaNode* e = LoneBoss(720, 800);
  e->state = kStateDying;  // as the killing shot leaves it
  e->stateCount = 0;
  SeedRandom(5);
  const int32_t timer = e->timer;
  RunEnemies(1);
  // Each small burst opens with its one ring particle, at the burst point:
  // every centre, then its four corners.
  const int32_t centres[7][2] = {{0, 0},   {-90, -70}, {-90, 70}, {90, -70},
                                 {90, 70}, {0, -80},   {0, 80}};
  const int32_t corners[5][2] = {{0, 0}, {-32, -32}, {32, -32}, {-32, 32}, {32, 32}};
  std::vector<std::pair<int32_t, int32_t>> expected, seen;
  for (const auto& centre : centres)
    for (const auto& corner : corners)
      expected.push_back(
          {e->x + (centre[0] + corner[0]) * kFixed10, e->y + (centre[1] + corner[1]) * kFixed10});
  int i = 0;
  for (const CharaNode* p = effectList.head; p; p = p->next, i++)
    if (i % 9 == 0) seen.push_back({p->x, p->y});
  EXPECT_EQ(seen, expected);
  RunEnemies(19);
  EXPECT_EQ(e->state, kStateDying);
  // Small bursts (one ring particle, eight debris) at 35 points on updates
  // 1, 5, 9, 13 and 17.
  EXPECT_EQ(Count(effectList), 5 * 35 * 9);
  EXPECT_EQ(Sounds(gs.sndGure), 0);
  const auto made = RunEnemies(1);
  EXPECT_EQ(e->state, kStateWreck);
  EXPECT_EQ(e->frame, 1);
  EXPECT_EQ(Sounds(gs.sndGure), 1);
  EXPECT_TRUE(made[0].empty());  // parting shots only on INSANE
  // The final pairs (16 + 8 ring particles, 8 debris each) at 35 points,
  // then the sixth round of small bursts.
  EXPECT_EQ(Count(effectList), 6 * 35 * 9 + 35 * 40);
  // Four draws per debris piece: 6·35 small and 70 final bursts of eight.
  EXPECT_EQ(DrawsSince(5, 9000), (6 * 35 + 70) * 8 * 4);
  // The wreck does nothing more and is never removed by the pass.
  effectList.Clear();
  RunEnemies(100);
  EXPECT_EQ(e->state, kStateWreck);
  EXPECT_EQ(enemyList.head, e);
  EXPECT_EQ(e->timer, timer);
  EXPECT_EQ(Count(effectList), 0);
  EXPECT_EQ(Sounds(gs.sndGure), 1);
}

TEST_F(HeavyKindsTest, BossPartingShotsOnInsaneComeOnlyFromPointsInView) {
  for (int32_t difficulty : {kHard, kInsane}) {
    gs.difficulty = difficulty;
    // The view's top is at y 860: the points 70 and 80 px above the centre
    // lie more than 64 px beyond it.
    PlaceTank(720, 1100);
    CharaNode* e = LoneBoss(720, 820);
    e->state = kStateDying;
    e->stateCount = 0;
    const auto made = RunEnemies(21);
    EXPECT_EQ(Total(made), made[20].size());
    if (difficulty == kHard) {
      EXPECT_TRUE(made[20].empty());
      continue;
    }
    const int32_t points[4][2] = {{0, 0}, {-90, 70}, {90, 70}, {0, 80}};  // C0, C2, C4, C6
    ASSERT_EQ(made[20].size(), 4u);
    for (int i = 0; i < 4; i++) {
      const CharaNode& b = made[20][i];
      const int32_t x = e->x + points[i][0] * kFixed10, y = e->y + points[i][1] * kFixed10;
      EXPECT_EQ(b.x, x) << i;
      EXPECT_EQ(b.y, y) << i;
      EXPECT_EQ(b.angle, AngleTo(x, y, player.rec.x, player.rec.y)) << i;
      EXPECT_EQ(b.speed, 60);
      EXPECT_EQ(b.type, 0);
    }
  }
}

TEST_F(HeavyKindsTest, Kinds14And15AreRemovedAfter21DyingUpdates) {
  struct Case {
    int32_t kind;
    int effects;  // small bursts on 6 updates, final pairs on the 21st
  };
  const Case cases[] = {{14, 6 * 9 + 40}, {15, 5 * (6 * 9 + 40)}};
  for (const Case& k : cases) {
    enemyList.Clear();
    effectList.Clear();
    gs.difficulty = kNormal;
    CharaNode* e = Add(enemyList, k.kind, 720, 760, 0);
    RunEnemies(1);
    e->state = kStateDying;
    e->stateCount = 0;
    RunEnemies(20);
    EXPECT_EQ(Count(enemyList), 1) << k.kind;
    RunEnemies(1);
    EXPECT_EQ(Count(enemyList), 0) << k.kind;
    EXPECT_EQ(Count(effectList), k.effects) << k.kind;
  }
}

}  // namespace
