/*
 * Checks the rail-running enemy kinds 4, 5, 6, 7, 10 and 12 on top of the WorldTest fixture: their
 * set-up values and mounted turrets, movement along their own axis, speed cycles, how far short of
 * terrain or the player they stop, their firing patterns and their death sequences. Each case
 * clears the lists with Reset, places the tank and one enemy, steps the world with RunEnemies and
 * reads back the enemy node and the nodes made on each frame. The global state in gs and player
 * outlives Reset, so each case sets difficulty or stageFrame itself, and a tank placed once stays
 * for later cases.
 */
#include <gtest/gtest.h>

#include <vector>

#include "enemies/passes.h"
#include "world_fixture.h"

namespace {

// Shared helpers for the rail unit cases; the world, lists and player come from WorldTest.
class RailUnitsTest : public WorldTest {
 protected:
  // The enemy's timer on each frame that fired (frame f leaves timer f + 1).
  static std::vector<int> FiringTimers(const std::vector<std::vector<CharaNode>>& made) {
    // Index f of `made` is the f-th stepped frame, so a bullet made on the second frame gives
    // timer 2.
    std::vector<int> out;
    for (size_t f = 0; f < made.size(); f++)
      if (!made[f].empty()) out.push_back(static_cast<int>(f) + 1);
    return out;
  }
  // Clears the enemy, turret, bullet and effect lists and the terrain; gs and the player's
  // position are left as they were.
  static void Reset() {
    for (cChara* list : {&enemyList, &turretList, &bulletList, &effectList}) list->Clear();
    terrain.Clear();
  }
};

// One update sets up each kind; hp, size and speed are read back, then the turrets it mounted, by
// kind and offset.
TEST_F(RailUnitsTest, SetUpValuesAndTurretMounts) {
  struct Mounted {
    int32_t kind, side, forward;
    bool towardPlayer;
  };
  struct Case {
    int32_t kind, hp, size, speed;
    std::vector<Mounted> turrets;
  };
  const Case cases[] = {
      {4, 6000, 52, 6, {{2, 0, 16, true}}},
      {5, 400, 42, 4, {}},
      {6, 400, 32, 0, {}},
      {7, 6000, 52, 6, {{3, -31, -40, false}, {4, 31, -40, false}, {5, 0, 15, true}}},
      {10, 420, 38, 0, {}},
      {12, 6000, 50, 6, {{9, 0, -40, true}, {12, -26, 43, true}, {12, 26, 43, true}}},
  };
  // Placed once for every case, since Reset does not move the tank, so `toward` is the same angle
  // in each.
  PlaceTank(900, 960);
  for (const Case& c : cases) {
    Reset();
    CharaNode* e = Add(enemyList, c.kind, 600, 700, 0);
    const int32_t toward = AngleTo(600 * kFixed10, 700 * kFixed10, 900 * kFixed10, 960 * kFixed10);
    RunEnemies(1);
    SCOPED_TRACE(c.kind);
    ExpectSetUp(e, c.hp, c.size, c.size);
    EXPECT_EQ(e->speed, c.speed);
    std::vector<Mount> mounts;
    for (const Mounted& m : c.turrets)
      mounts.push_back({m.kind, m.side, m.forward, m.towardPlayer ? toward : 0});
    ExpectMounts(e, mounts);
  }
}

// One update per case, then only the sign of the move along the axis is checked: kind 4 moves at a
// gap of 64 but not 63, kind 5 at 40 but not 39.
TEST_F(RailUnitsTest, DeadZonesHeadingsAndTheVerticalHold) {
  // The unit sits at (400, 600); the player is `gap` px along the unit's axis.
  struct Case {
    const char* what;
    int32_t kind, angle, gap, stageFrame;
    int32_t moved;
  };
  const Case cases[] = {
      {"4 inside its zone", 4, 256, 63, 0, 0},
      {"4 at its zone's edge", 4, 256, 64, 0, 1},
      {"4 backward", 4, 256, -64, 0, -1},
      {"5 inside its zone", 5, 0, 39, 0, 0},
      {"5 at its zone's edge", 5, 0, 40, 0, 1},
      {"5 facing left", 5, 512, 40, 0, 1},
      {"5 vertical: no hold", 5, 256, 40, 0, 1},
      {"4 facing up never moves", 4, 768, -300, 2000, 0},
      {"5 facing up never moves", 5, 768, -300, 2000, 0},
      {"7 down, early", 7, 256, 300, 600, 0},
      {"7 down, after 600", 7, 256, 300, 601, 1},
      {"12 up, early", 12, 768, -300, 600, 0},
      {"12 up, after 600", 12, 768, -300, 601, -1},
      {"12 sideways, early", 12, 0, 300, 0, 1},
      {"7 slanted never moves", 7, 128, 300, 2000, 0},
  };
  for (const Case& c : cases) {
    Reset();
    gs.stageFrame = c.stageFrame;
    // Only the headings 256 and 768 count as vertical here; the slanted 128 case is placed as if
    // horizontal.
    const bool vertical = c.angle == 256 || c.angle == 768;
    // Far off the axis, so that the player's circle never stops it.
    PlaceTank(vertical ? 800 : 400 + c.gap, vertical ? 600 + c.gap : 1000);
    CharaNode* e = Add(enemyList, c.kind, 400, 600, c.angle);
    RunEnemies(1);
    // Displacements in fixed point; `along` gives the direction moved, and `across` must stay 0
    // because a rail unit only slides along its axis.
    const int32_t along = vertical ? e->y - 600 * kFixed10 : e->x - 400 * kFixed10;
    const int32_t across = vertical ? e->x - 400 * kFixed10 : e->y - 600 * kFixed10;
    EXPECT_EQ(along > 0 ? 1 : along < 0 ? -1 : 0, c.moved) << c.what;
    EXPECT_EQ(across, 0) << c.what;
    // The heading never changes, even for the units that do not move.
    EXPECT_EQ(e->angle, c.angle) << c.what;
  }
}

// Each frame's step must equal CosTable[0] times the speed in force, which switches from slow to
// fast at `fastFrom` in every 80 frames: kind 5 runs at 4 on frames 0 to 15 and 6 on frames 16 to
// 79, twice over 160 frames.
TEST_F(RailUnitsTest, SpeedRulesRunOnAnEightyFrameCycle) {
  struct Case {
    int32_t kind, slow, fast, fastFrom;
  };
  const Case cases[] = {{4, 6, 9, 60}, {5, 4, 6, 16}, {7, 6, 9, 60}, {12, 6, 9, 60}};
  for (const Case& c : cases) {
    Reset();
    // The tank is far to the right, so neither the dead zone nor the stop rule cuts in during the
    // 160 frames.
    PlaceTank(1400, 1000);
    CharaNode* e = Add(enemyList, c.kind, 200, 600, 0);
    for (int f = 0; f < 160; f++) {
      const int32_t x = e->x;
      RunEnemies(1);
      const int32_t speed = f % 80 >= c.fastFrom ? c.fast : c.slow;
      EXPECT_EQ(e->x - x, CosTable[0] * speed) << c.kind << " frame " << f;
    }
  }
}

// After 400 updates the remaining gap, to the block's left edge or to the player's centre, must
// lie in [stopsFrom, stopsBefore) px.
TEST_F(RailUnitsTest, ARailUnitStopsShortOfTerrainAndThePlayer) {
  // Moving right toward the player, with a tall block or the player in the way.
  struct Case {
    const char* what;
    int32_t kind;
    bool block;
    int32_t stopsFrom, stopsBefore;
  };
  const Case cases[] = {
      {"4: terrain at twice its size", 4, true, 52, 53},
      {"7: terrain at twice its size", 7, true, 52, 53},
      {"12: terrain at twice its size", 12, true, 50, 51},
      {"5: terrain at its size", 5, true, 21, 22},
      // The circle (16 + size) is tested on whole pixels, so the truncated
      // centre lets the unit creep a fraction of a pixel further.
      {"4: the player's circle, wider than its zone", 4, false, 67, 68},
      {"5: its dead zone, inside the player's circle", 5, false, 57, 58},
  };
  for (const Case& c : cases) {
    Reset();
    if (c.block) {
      AddBlock(650, 600, 100, 100);  // left edge at 600
      // In the block cases the player is beyond the block, so only the terrain stops the unit.
      PlaceTank(1300, 600);
    } else {
      PlaceTank(700, 600);
    }
    CharaNode* e = Add(enemyList, c.kind, 400, 600, 0);
    RunEnemies(400);
    const int32_t gap = (c.block ? 600 * kFixed10 : player.rec.x) - e->x;
    EXPECT_GE(gap, c.stopsFrom * kFixed10) << c.what;
    EXPECT_LT(gap, c.stopsBefore * kFixed10) << c.what;
  }
}

// Every volley comes in the first 32 timer values of a 160-frame cycle and holds 8 bullets; timers
// 1 to 160 count for the first cycle and 161 to 320 for the second.
TEST_F(RailUnitsTest, TheHeavyLauncherTankFiresCrossesOfHomingBullets) {
  struct Case {
    int32_t difficulty;
    int firstCycle, secondCycle;
  };
  const Case cases[] = {{0, 2, 1}, {1, 2, 2}, {2, 3, 2}, {3, 4, 4}};
  for (const Case& c : cases) {
    Reset();
    gs.difficulty = c.difficulty;
    PlaceTank(720, 960);
    CharaNode* e = Add(enemyList, 4, 720, 820, 0);  // level with the player: it holds
    const auto made = RunEnemies(320);
    int volleys[2] = {0, 0};
    for (int timer : FiringTimers(made)) {
      EXPECT_LT(timer % 160, 32) << c.difficulty;
      volleys[(timer - 1) / 160]++;
      EXPECT_EQ(made[timer - 1].size(), 8u) << c.difficulty;
    }
    EXPECT_EQ(volleys[0], c.firstCycle) << c.difficulty;
    EXPECT_EQ(volleys[1], c.secondCycle) << c.difficulty;
    // Level with the player along x, the unit stays inside its dead zone and never moves.
    EXPECT_EQ(e->x, 720 * kFixed10);
  }
  // On INSANE at timers 2 and 10: the two launchers trade crosses.
  Reset();
  gs.difficulty = kInsane;
  CharaNode* e = Add(enemyList, 4, 720, 820, 0);
  const auto made = RunEnemies(10);
  // The straight cross uses the four axis headings, the diagonal one the headings halfway between
  // them.
  const std::vector<int32_t> straight = {0, 256, 512, 768}, diagonal = {128, 384, 640, 896};
  for (int timer : {2, 10}) {
    const auto& v = made[timer - 1];
    ASSERT_EQ(v.size(), 8u);
    std::vector<int32_t> a, b;
    for (int i = 0; i < 4; i++) {
      EXPECT_EQ(v[i].type, 4);
      EXPECT_EQ(v[i].speed, 20);
      a.push_back(v[i].angle);
      b.push_back(v[4 + i].angle);
      // Behind the centre, launcher A on the right (+y facing right), B on the left.
      EXPECT_NEAR(v[i].x - e->x, -38 * kFixed10, kFixed10);
      EXPECT_NEAR(v[i].y - e->y, 11 * kFixed10, kFixed10);
      EXPECT_NEAR(v[4 + i].y - e->y, -11 * kFixed10, kFixed10);
    }
    EXPECT_EQ(a, timer == 2 ? straight : diagonal);
    EXPECT_EQ(b, timer == 2 ? diagonal : straight);
  }
}

// Facing down with the player level on its axis, the unit holds still, so only its hatch frames
// and shots change.
TEST_F(RailUnitsTest, TheNineMuzzleLauncherSequence) {
  gs.difficulty = kInsane;  // S(10) = 10: step k at timer 2 + 10k
  PlaceTank(720, 960);
  CharaNode* e = Add(enemyList, 5, 620, 960, 256);  // level with the player on its axis
  const int32_t aim = AngleTo(620 * kFixed10, 960 * kFixed10, 720 * kFixed10, 960 * kFixed10);
  std::vector<int32_t> frames;
  std::vector<CharaNode> shots;
  for (int f = 0; f < 212; f++) {
    const auto made = RunEnemies(1);
    // The frame is sampled at timers 2, 12, ..., 212, which gives the 22 steps below; between
    // samples it must not change.
    if (e->timer % 10 == 2)
      frames.push_back(e->frame);
    else
      EXPECT_EQ(e->frame, frames.empty() ? 0 : frames.back()) << e->timer;  // held between steps
    for (const CharaNode& b : made[0]) shots.push_back(b);
  }
  EXPECT_EQ(frames, (std::vector<int32_t>{1, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3,
                                          3, 3, 2, 1, 0, 0, 0, 0, 0, 0, 1}));
  ASSERT_EQ(shots.size(), 9u);
  for (int i = 0; i < 9; i++) {
    EXPECT_EQ(shots[i].type, 0);
    // The nine shots leave at speeds 19, 21, ..., 35, all aimed at the player.
    EXPECT_EQ(shots[i].speed, 19 + 2 * i);
    EXPECT_EQ(shots[i].angle, aim);
    // A 3 x 3 grid: facing down, sideways + is +x and forward + is +y.
    EXPECT_NEAR(shots[i].x - e->x, (i % 3 - 1) * 15 * kFixed10, kFixed10) << i;
    EXPECT_NEAR(shots[i].y - e->y, (i / 3 - 1) * 15 * kFixed10, kFixed10) << i;
  }
  EXPECT_EQ(e->hatchStep(), 1);
  // A whole sequence lasts 21 S(10) frames on every difficulty.
  const int lengths[4] = {630, 462, 315, 210};
  for (int d = 0; d < kDifficultyCount; d++) {
    Reset();
    gs.difficulty = d;
    e = Add(enemyList, 5, 620, 960, 256);
    // Two updates start the sequence at step 1; after `lengths[d] - 1` more it is back at 0, and
    // one further update restarts it at step 1 with frame 1.
    RunEnemies(2);
    EXPECT_EQ(e->hatchStep(), 1);
    RunEnemies(lengths[d] - 1);
    EXPECT_EQ(e->hatchStep(), 0) << d;
    RunEnemies(1);
    EXPECT_EQ(e->hatchStep(), 1) << d;
    EXPECT_EQ(e->frame, 1) << d;
  }
}

// Each emplacement turns by 2 per frame toward a player straight behind it, so its heading on the
// shot frame is twice that frame, 388 for kind 6 and 404 for kind 10, and it never leaves its
// place.
TEST_F(RailUnitsTest, EmplacementsTurnSlowlyAndHoldFireUntilRoughlyAimed) {
  struct Muzzle {
    int32_t side, forward;
  };
  struct Case {
    int32_t kind;
    int firstShot;
    std::vector<int32_t> speeds;
    int32_t bulletKind;
    std::vector<Muzzle> muzzles;
  };
  // The player straight behind (aim 512): the heading is within 160 of it
  // from frame 177; the next fire phase follows.
  const Case cases[] = {{6, 194, {36}, 3, {{0, 29}}},
                        {10, 202, {24, 26, 26, 24}, 2, {{-30, 33}, {-7, 20}, {7, 20}, {30, 33}}}};
  for (const Case& c : cases) {
    Reset();
    gs.difficulty = kInsane;
    PlaceTank(720, 960);
    CharaNode* e = Add(enemyList, c.kind, 820, 960, 0);
    const auto made = RunEnemies(c.firstShot);
    // Only one frame in the whole run fires, and it is the expected first shot.
    EXPECT_EQ(FiringTimers(made), (std::vector<int>{c.firstShot})) << c.kind;
    EXPECT_EQ(e->angle, 2 * c.firstShot) << c.kind;
    const auto& v = made.back();
    ASSERT_EQ(v.size(), c.speeds.size()) << c.kind;
    for (size_t i = 0; i < v.size(); i++) {
      EXPECT_EQ(v[i].speed, c.speeds[i]) << c.kind;
      EXPECT_EQ(v[i].type, c.bulletKind) << c.kind;
      EXPECT_EQ(v[i].angle, e->angle) << c.kind;
      EXPECT_TRUE(LeftFrom(v[i], e->x, e->y, c.muzzles[i].side, c.muzzles[i].forward, e->angle))
          << c.kind << " " << i;
    }
    EXPECT_EQ(e->x, 820 * kFixed10);
    EXPECT_EQ(e->y, 960 * kFixed10);
  }
}

TEST_F(RailUnitsTest, EmplacementsFireOnlyWithin159UnitsOfTheAim) {
  // The player straight right: aim 0. At a fire phase the heading, turned
  // by 2 first, must be less than 160 from it.
  struct Case {
    int32_t before;
    bool fires;
  };
  // 162 turns to 160, which is not within 159, so it holds fire; 161 turns to 159 and fires; the
  // negative cases mirror this.
  const Case cases[] = {{162, false}, {161, true}, {-162, false}, {-161, true}};
  for (int32_t kind : {6, 10}) {
    for (const Case& c : cases) {
      Reset();
      gs.difficulty = kInsane;
      PlaceTank(920, 960);
      CharaNode* e = Add(enemyList, kind, 720, 960, 0);
      RunEnemies(1);  // set up; timer 1
      // The heading is forced after set-up; NormalizeAngle wraps negative values into the angle
      // range.
      e->angle = NormalizeAngle(c.before);
      const auto made = RunEnemies(1);  // timer 2: a fire phase
      EXPECT_EQ(e->angle, NormalizeAngle(c.before > 0 ? c.before - 2 : c.before + 2));
      EXPECT_EQ(!made[0].empty(), c.fires) << kind << " " << c.before;
    }
  }
}

// One update mounts the turrets; the unit is then set dying from count 0.
TEST_F(RailUnitsTest, DeathSequencesAndTurretsGoingWithTheirCarrier) {
  struct Case {
    int32_t kind;
    int burstsPerUpdate;
  };
  const Case cases[] = {{4, 5}, {5, 1}, {6, 1}, {7, 5}, {10, 1}, {12, 5}};
  for (const Case& c : cases) {
    Reset();
    CharaNode* e = Add(enemyList, c.kind, 600, 800, 0);
    UpdateEnemies();
    UpdateTurrets();
    e->state = kStateDying;
    e->stateCount = 0;
    UpdateEnemies();
    UpdateTurrets();
    // The first dying update removes every turret with its carrier and makes nine effects per
    // burst: 5 bursts for the big carriers, 1 for the others.
    EXPECT_EQ(Count(turretList), 0) << c.kind;
    EXPECT_EQ(Count(effectList), 9 * c.burstsPerUpdate) << c.kind;
    // The dying unit stays through 20 updates and is removed on the 21st.
    for (int i = 0; i < 19; i++) UpdateEnemies();
    EXPECT_EQ(Count(enemyList), 1) << c.kind;
    UpdateEnemies();
    EXPECT_EQ(Count(enemyList), 0) << c.kind;
  }
}

}  // namespace
