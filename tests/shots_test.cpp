#include <gtest/gtest.h>

#include <vector>

#include "player/player.h"
#include "world_fixture.h"

namespace {

class ShotsTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    gs.cameraX = 0;
    gs.cameraY = 0;
  }
  static CharaNode* AddEnemy(int32_t x, int32_t y, int32_t hp, int state = kStateActive,
                             int32_t hitW = 20, int32_t hitH = 20) {
    CharaNode* e = new CharaNode{};
    e->x = x * kFixed10;
    e->y = y * kFixed10;
    e->hitW = hitW;
    e->hitH = hitH;
    e->hp = e->scoreValue = hp;
    e->state = state;
    e->type = 1;
    enemyList.Append(e);
    return e;
  }
  // A gun shot in entry i at (x, y) px flying right at 8 px a frame.
  static void Shoot(int i, int32_t x, int32_t y) {
    shots.state[i] = kShotFlying;
    shots.damage[i] = 40;
    shots.x[i] = x * kFixed10;
    shots.y[i] = y * kFixed10;
    shots.vx[i] = CosTable[0] * 64;
    shots.vy[i] = 0;
    shots.hitW[i] = shots.hitH[i] = 4;
  }
  // The bomb detonated at (300, 300) px with its blast timer at `timer`.
  static void Detonated(int32_t timer) {
    const int b = kBombEntry;
    shots.state[b] = kShotBlast;
    shots.timer[b] = timer;
    shots.range[b] = 5;
    shots.damage[b] = 40;
    shots.x[b] = 300 * kFixed10;
    shots.y[b] = 300 * kFixed10;
  }
  static void AddBlock(int32_t cx, int32_t cy, int32_t size, int32_t height) {
    WorldTest::AddBlock(cx, cy, size, size, height);
  }
};

TEST_F(ShotsTest, AKindOneEnemySurvivesAtZeroAndDiesOnTheSixthHit) {
  CharaNode* e = AddEnemy(200, 100, 200);
  for (int hit = 1; hit <= 6; hit++) {
    ResetShots(9);
    Shoot(0, 190, 100);
    UpdateShots();
    EXPECT_EQ(shots.state[0], kShotBlast);
    EXPECT_EQ(e->hp, 200 - 40 * hit);
    EXPECT_EQ(e->state, hit < 6 ? kStateActive : kStateDying) << hit;
    EXPECT_EQ(Sounds(gs.sndHit), hit);
    EXPECT_EQ(Sounds(gs.sndBak2), hit < 6 ? 0 : 1) << hit;
  }
  EXPECT_EQ(gs.score, 200);
  EXPECT_EQ(e->stateCount, 0);
  // Four sparks per hit.
  int sparks = 0;
  for (CharaNode* p = effectList.head; p; p = p->next) sparks++;
  EXPECT_EQ(sparks, 24);
}

TEST_F(ShotsTest, TwoShotsInOneFrameHitInEntryOrderUntilTheEnemyDies) {
  CharaNode* e = AddEnemy(200, 100, 30);
  Shoot(4, 190, 100);
  Shoot(1, 190, 100);
  UpdateShots();
  EXPECT_EQ(shots.state[1], kShotBlast);  // the lower entry struck and killed it
  EXPECT_EQ(e->state, kStateDying);
  EXPECT_EQ(e->hp, -10);
  EXPECT_EQ(shots.state[4], kShotFlying);  // a dying enemy is not hit again
}

// The pass finds the enemies once: a later shot still passes one that an
// earlier shot left dying, to strike the next in the list.
TEST_F(ShotsTest, AShotPassesAnEnemyDyingThisFrameToStrikeTheNext) {
  CharaNode* front = AddEnemy(200, 100, 30);
  CharaNode* behind = AddEnemy(205, 100, 200);
  Shoot(0, 190, 100);
  Shoot(1, 190, 100);
  UpdateShots();
  EXPECT_EQ(front->state, kStateDying);
  EXPECT_EQ(front->hp, -10);
  EXPECT_EQ(shots.state[1], kShotBlast);
  EXPECT_EQ(behind->hp, 160);
}

// ... and finds them again every frame, where they stand then.
TEST_F(ShotsTest, EachFrameTestsEnemiesWhereTheyStandNow) {
  CharaNode* e = AddEnemy(200, 100, 200);
  Shoot(0, 190, 100);
  UpdateShots();
  EXPECT_EQ(shots.state[0], kShotBlast);
  e->x = 400 * kFixed10;
  ResetShots(9);
  Shoot(0, 190, 100);
  Shoot(1, 390, 100);
  UpdateShots();
  EXPECT_EQ(shots.state[0], kShotFlying);
  EXPECT_EQ(shots.state[1], kShotBlast);
  EXPECT_EQ(e->hp, 120);
}

TEST_F(ShotsTest, OnlyActiveEnemiesAreHit) {
  for (int state : {kStateNew, kStateDying, kStateWreck}) {
    enemyList.Clear();
    ResetShots(9);
    CharaNode* e = AddEnemy(200, 100, 200, state);
    Shoot(0, 190, 100);
    UpdateShots();
    EXPECT_EQ(shots.state[0], kShotFlying) << state;
    EXPECT_EQ(e->hp, 200) << state;
  }
}

TEST_F(ShotsTest, TallBlocksStopShotsLowOnesDoNot) {
  struct Case {
    int32_t height;
    int32_t startX;
    int expected;
  };
  // A 100 px block at x 300: its left edge is 250.
  const Case cases[] = {
      {10, 240, 0},  // 248 px: short of the edge; then 256: inside, stopped
      {10, 234, 1},  // lands exactly on 250 and the edge is not inside
      {5, 240, 1},   // a low block lets shots over
  };
  for (const Case& c : cases) {
    terrain.Clear();
    ResetShots(9);
    AddBlock(300, 100, 100, c.height);
    Shoot(0, c.startX, 100);
    UpdateShots();
    if (c.startX == 240) UpdateShots();
    EXPECT_EQ(shots.state[0], c.expected) << c.height << " " << c.startX;
  }
}

TEST_F(ShotsTest, ShotsLeaveAtThePlayFieldBorderButMayStillStrike) {
  Shoot(0, 505, 100);
  UpdateShots();
  EXPECT_EQ(shots.state[0], kShotFree);  // 513 px: beyond 512
  // An enemy met in the same frame turns the vanishing shot into a hit.
  AddEnemy(515, 100, 200);
  Shoot(1, 505, 100);
  UpdateShots();
  EXPECT_EQ(shots.state[1], kShotBlast);
}

TEST_F(ShotsTest, ShotsLeaveBeyond32PixelsOutsideEveryBorder) {
  // A shot standing still at a play-field offset, in Fixed10.
  struct Case {
    int32_t x, y;
    bool kept;
  };
  const Case cases[] = {
      {-0x8000, 0x40000, true},  {-0x8001, 0x40000, false}, {0x40000, -0x8000, true},
      {0x40000, -0x8001, false}, {0x80000, 0x40000, true},  {0x80001, 0x40000, false},
      {0x40000, 0x80000, true},  {0x40000, 0x80001, false},
  };
  gs.cameraX = 300 * kFixed10;
  gs.cameraY = 500 * kFixed10;
  for (const Case& c : cases) {
    ResetShots(9);
    Shoot(0, 0, 0);
    shots.x[0] = gs.cameraX + c.x;
    shots.y[0] = gs.cameraY + c.y;
    shots.vx[0] = 0;
    UpdateShots();
    EXPECT_EQ(shots.state[0] == kShotFlying, c.kept) << c.x << "," << c.y;
  }
}

TEST_F(ShotsTest, SparksFlyFromHalfWayBetweenTheShotAndTheEnemy) {
  CharaNode* e = AddEnemy(211, 97, 500);
  e->x += 333;
  Shoot(0, 190, 100);
  shots.y[0] += 51;
  UpdateShots();  // the shot moves to 198 px before it strikes
  ASSERT_EQ(shots.state[0], 3);
  ASSERT_EQ(Count(effectList), 4);
  for (const CharaNode* p = effectList.head; p; p = p->next) {
    EXPECT_EQ(p->x, (shots.x[0] + e->x) / 2);
    EXPECT_EQ(p->y, (shots.y[0] + e->y) / 2);
    EXPECT_EQ(p->type, 3);
  }
}

TEST_F(ShotsTest, AnExplodingShotShowsFrame5ThenFreesItsEntry) {
  AddEnemy(200, 100, 500);
  Shoot(0, 190, 100);
  int frames[15];
  for (int f = 0; f < 15; f++) {
    UpdateShots();
    frames[f] = shots.state[0] == kShotBlast ? shots.frame[0] : -1;
  }
  const int expected[15] = {5, 5, 5, 5, 6, 6, 6, 6, 6, 7, 7, 7, 7, 7, -1};
  for (int f = 0; f < 15; f++) EXPECT_EQ(frames[f], expected[f]) << f;
}

TEST_F(ShotsTest, BombOfCharge91FliesBrakesAndDetonates) {
  player.rec.x = 300 * kFixed10;
  player.rec.y = 300 * kFixed10;
  const int b = kBombEntry;
  shots.state[b] = kShotFlying;
  shots.timer[b] = 1;
  shots.damage[b] = 40;
  shots.range[b] = 91;
  shots.speed16[b] = 480;
  shots.brake[b] = 30;
  shots.angle[b] = 0;
  shots.x[b] = 300 * kFixed10;
  shots.y[b] = 300 * kFixed10;
  int brakes = 0, frames = 0;
  int32_t speedBefore = shots.speed16[b];
  while (shots.state[b] == kShotFlying && frames < 500) {
    UpdateShots();
    frames++;
    if (shots.speed16[b] != speedBefore) {
      brakes++;
      // Braking starts once a third of the range is flown, on even timers.
      EXPECT_GE(ToPixels(shots.flown[b]), 30);
    }
    speedBefore = shots.speed16[b];
  }
  EXPECT_EQ(brakes, 16);
  EXPECT_EQ(shots.state[b], kShotBlast);
  EXPECT_EQ(shots.range[b], 6);  // 5 at detonation, grown once in the same frame
  EXPECT_EQ(shots.hitW[b], 27);
  EXPECT_EQ(shots.timer[b], 2);  // the detonation frame already counts as a blast frame
  // The height frames rise with the distance flown.
  EXPECT_GT(ToPixels(shots.flown[b]), 91 * 4 / 5);
}

TEST_F(ShotsTest, ALaunchedBombBrakesOnEvenTimersOnceAThirdOfItsRangeIsFlown) {
  // Charged to 91 and launched along 255, where a step of 30 is exactly
  // 3.75 px: the bomb has flown 30 px, a third of its range, after eight
  // frames, and the launch timer of 1 makes that frame's timer even.
  CharaNode& tank = player.rec;
  tank.hullAngle() = 768;
  tank.turretAngle() = 255;
  tank.charge() = 45;
  for (int f = 0; f < 23; f++) {
    gs.padBits = kPadSpecial;
    UpdateTank();
  }
  gs.padBits = 0;
  UpdateTank();
  const int b = kBombEntry;
  ASSERT_EQ(shots.state[b], kShotFlying);
  std::vector<int> brakes;
  int frame = 0, detonation = 0;
  while (shots.state[b] == kShotFlying && frame < 100) {
    const int32_t speed = shots.speed16[b];
    EXPECT_EQ(Sounds(gs.sndGure), 0) << frame;
    UpdateShots();
    frame++;
    if (shots.speed16[b] != speed) brakes.push_back(frame);
    if (shots.state[b] == kShotBlast) detonation = frame;
  }
  std::vector<int> expected;
  for (int f = 8; f <= 38; f += 2) expected.push_back(f);
  EXPECT_EQ(brakes, expected);
  EXPECT_EQ(detonation, 39);  // the frame after the last braking step
  EXPECT_EQ(Sounds(gs.sndGure), 1);
}

TEST_F(ShotsTest, BlastPicturesChangeAfterTimers65_70_75AndTheBlastEndsAfter80) {
  const int b = kBombEntry;
  Detonated(0);
  for (int32_t timer = 1; timer <= 81; timer++) {
    UpdateShots();
    const int32_t picture = timer > 80 ? 0 : timer > 75 ? 3 : timer > 70 ? 2 : timer > 65 ? 1 : 0;
    EXPECT_EQ(shots.frame[b], picture) << timer;
    EXPECT_EQ(shots.state[b], timer > 80 ? kShotFree : kShotBlast) << timer;
  }
}

TEST_F(ShotsTest, ABlastReachesBoxesBySixTenthsOfItsRadius) {
  // In the first testing frame the blast's radius is 27 px: circles are
  // reached within their radius plus 27, boxes within their halves plus 16.
  struct Case {
    const char* what;
    int32_t dx, dy, hitW, hitH;
    bool hit;
  };
  const Case cases[] = {
      {"circle, inside", 46, 0, 20, 20, true},   {"circle, on the edge", 47, 0, 20, 20, false},
      {"box side, inside", 45, 0, 30, 10, true}, {"box side, on the edge", 46, 0, 30, 10, false},
      {"box top, inside", 0, 25, 30, 10, true},  {"box top, on the edge", 0, 26, 30, 10, false},
  };
  for (const Case& c : cases) {
    enemyList.Clear();
    ResetShots(9);
    CharaNode* e = AddEnemy(300 + c.dx, 300 + c.dy, 10, 2, c.hitW, c.hitH);
    const int b = kBombEntry;
    Detonated(1);
    UpdateShots();  // timer 2: tests enemies
    ASSERT_EQ(shots.hitW[b], 27);
    EXPECT_EQ(e->state == kStateDying, c.hit) << c.what;
  }
}

TEST_F(ShotsTest, BlastHitsAnEnemyInside40Times) {
  CharaNode* e = AddEnemy(300, 300, 100000);
  const int b = kBombEntry;
  Detonated(0);
  int frames = 0;
  while (shots.state[b] == kShotBlast && frames < 200) {
    UpdateShots();
    frames++;
  }
  EXPECT_EQ(frames, 81);
  EXPECT_EQ(e->hp, 100000 - 40 * 40);
  EXPECT_EQ(shots.hitW[b], 90);
}

TEST_F(ShotsTest, ABlastStrikesEveryEnemyInRange) {
  CharaNode* near1 = AddEnemy(300, 300, 10);
  CharaNode* near2 = AddEnemy(310, 300, 10, 2, 30, 15);  // box-shaped
  CharaNode* far = AddEnemy(450, 300, 10);
  Detonated(1);
  UpdateShots();  // timer 2: tests enemies
  EXPECT_EQ(near1->state, kStateDying);
  EXPECT_EQ(near2->state, kStateDying);
  EXPECT_EQ(far->state, kStateActive);
  EXPECT_EQ(gs.score, 20);
}

TEST_F(ShotsTest, ResetShotsRemovesABombWithoutDetonation) {
  shots.state[kBombEntry] = kShotFlying;
  shots.speed16[kBombEntry] = 0;
  ResetShots(9);
  UpdateShots();
  EXPECT_EQ(shots.state[kBombEntry], kShotFree);
  EXPECT_TRUE(headless::SoundLog().empty());
}

}  // namespace
