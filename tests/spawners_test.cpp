/*
 * Unit tests for the spawner functions, each of which appends new CharaNode records to a cChara
 * list. Each test starts from a reset gs and sets the state words a spawner reads: rank,
 * difficulty, stageFrame, respawnGrace and the camera. It calls one spawner, walks the list from
 * head through next, and compares every field. ExpectZeroExcept checks that the words a spawner
 * should not touch stay zero, and reports any stray write by its byte offset. Spawners that draw
 * random numbers are checked by reseeding with SeedRandom(1) and replaying NextRandom in the order
 * the spawner must draw.
 */
#include <gtest/gtest.h>

#include <vector>

#include "actors/fixed_math.h"
#include "actors/random.h"
#include "actors/spawners.h"
#include "world/game_state.h"

namespace {

class SpawnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The trig tables must be built first, since spawners and the expected values both read
    // CosTable and SinTable.
    BuildTrigTables();
    gs = GameState();
    // 300 is the first stage frame at which bullets are no longer held back (see the hold test),
    // so tests that leave the frame alone still get their bullet.
    gs.stageFrame = 300;
  }
  // Copies the node pointers in list order, head first, so tests can count nodes and index them by
  // spawn order.
  std::vector<CharaNode*> Nodes() const {
    std::vector<CharaNode*> out;
    for (CharaNode* p = list.head; p; p = p->next) out.push_back(p);
    return out;
  }
  int Count() const { return static_cast<int>(Nodes().size()); }
  // gtest builds a new fixture for each test, so the list starts empty; loops over cases call
  // Clear() between spawns.
  cChara list;
};

// The words a spawner leaves alone must stay 0.
void ExpectZeroExcept(const CharaNode& n, std::initializer_list<const int32_t*> set) {
  // Every int32 word of a CharaNode except state, type, position, angle and parent, which the
  // tests check one by one; a word is excused only if its address is in set.
  const int32_t* words[] = {
      &n.vx,         &n.vy,    &n.dirX,  &n.dirY,     &n.hitW,       &n.hitH,     &n.layer,
      &n.stateCount, &n.timer, &n.hp,    &n.category, &n.scoreValue, &n.animTick, &n.frame,
      &n.cycles,     &n.age,   &n.speed, &n.delay,    &n.work1,      &n.work2,    &n.work3};
  for (const int32_t* w : words) {
    bool named = false;
    for (const int32_t* s : set) named = named || s == w;
    if (!named) {
      // The offset stands in for a field name, which the message cannot print.
      EXPECT_EQ(*w, 0) << "word at offset "
                       << (reinterpret_cast<const char*>(w) - reinterpret_cast<const char*>(&n));
    }
  }
}

// The row's threshold decides whether upgrade kind 9 replaces kind 1. Threshold 2 upgrades from
// rank 20, while 19 still gives kind 1. Threshold 8 upgrades from rank 140, and threshold 4 from
// rank 60 while 5 does not. At rank 100000, threshold 8 upgrades but 9 does not, and thresholds 0
// and 1 never do. The rows with a negative rank or threshold pin the outcome at those inputs too.
TEST_F(SpawnerTest, EnemyLevelFromRankDecidesTheUpgrade) {
  struct Case {
    int32_t rank, threshold;
    int32_t expectKind;
  };
  // Row kind 1, upgrade kind 9.
  const Case cases[] = {
      {0, 2, 1},      {19, 2, 1},     {20, 2, 9},     {20, 3, 1},     {139, 8, 1}, {140, 8, 9},
      {100000, 8, 9}, {100000, 9, 1}, {100000, 0, 1}, {100000, 1, 1}, {0, -1, 9},  {-30, 2, 1},
      {-30, 0, 1},    {-30, -1, 9},   {-60, -1, 1},   {60, 4, 9},     {60, 5, 1},
  };
  for (const Case& c : cases) {
    list.Clear();
    gs.rank = c.rank;
    // Position and angle are zero; the last two arguments are the threshold and the upgrade kind.
    SpawnEnemy(1, &list, 0, 0, 0, c.threshold, 9);
    ASSERT_EQ(Count(), 1) << "rank " << c.rank << " threshold " << c.threshold;
    EXPECT_EQ(list.head->type, c.expectKind) << "rank " << c.rank << " threshold " << c.threshold;
  }
}

// A row of kind 0 places nothing until its level reaches the threshold: rank 40 reaches threshold
// 3, but rank 20 does not. The last case runs the other way: a kind 1 row whose upgrade kind is 0
// places nothing once it is upgraded.
TEST_F(SpawnerTest, KindZeroRowsPlaceNothingUntilUpgraded) {
  struct Case {
    int32_t rank, type, threshold, upgradeType;
    int expectCount;
    int32_t expectKind;
  };
  const Case cases[] = {
      {0, 0, 3, 5, 0, 0},  {20, 0, 3, 5, 0, 0}, {40, 0, 3, 5, 1, 5},
      {40, 0, 0, 0, 0, 0}, {40, 1, 2, 0, 0, 0},  // an upgrade to kind 0 removes the row's enemy
  };
  for (const Case& c : cases) {
    list.Clear();
    gs.rank = c.rank;
    SpawnEnemy(c.type, &list, 0, 0, 0, c.threshold, c.upgradeType);
    ASSERT_EQ(Count(), c.expectCount) << "rank " << c.rank << " type " << c.type;
    if (c.expectCount) {
      EXPECT_EQ(list.head->type, c.expectKind);
    }
  }
}

// An enemy keeps exactly the position and angle it was given and has no parent. A turret records
// the node it is mounted on and its two mount offsets, with x and y left at zero.
TEST_F(SpawnerTest, EnemyAndTurretCarryOnlyTheirPlacement) {
  SpawnEnemy(3, &list, 0x12345, -0x400, 512, 0, 0);
  // The turret mounts on list.head, the enemy just spawned, and is appended after it, so it
  // becomes the tail.
  SpawnTurret(7, &list, -31, 40, 900, list.head);
  auto nodes = Nodes();
  ASSERT_EQ(nodes.size(), 2u);
  const CharaNode& e = *nodes[0];
  EXPECT_EQ(e.state, kStateNew);
  EXPECT_EQ(e.type, 3);
  EXPECT_EQ(e.x, 0x12345);
  EXPECT_EQ(e.y, -0x400);
  EXPECT_EQ(e.angle, 512);
  EXPECT_EQ(e.parent, nullptr);
  ExpectZeroExcept(e, {});
  const CharaNode& t = *nodes[1];
  EXPECT_EQ(t.state, kStateNew);
  EXPECT_EQ(t.type, 7);
  EXPECT_EQ(t.parent, nodes[0]);
  // A negative side offset comes back as given.
  EXPECT_EQ(t.mountSide(), -31);
  EXPECT_EQ(t.mountForward(), 40);
  EXPECT_EQ(t.angle, 900);
  EXPECT_EQ(t.x, 0);
  EXPECT_EQ(t.y, 0);
  // Of the zero-checked words, only vx and vy may be nonzero on a turret.
  ExpectZeroExcept(t, {&t.vx, &t.vy});
  EXPECT_EQ(list.tail, nodes[1]);
}

using BulletSpawner = void (*)(cChara*, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t);

// SpawnBullet and SpawnGrenade scale the given speed of 26 by difficulty: 17 on EASY, 21 on
// NORMAL, 26 on HARD and INSANE. SpawnBulletUnscaled keeps 26 throughout. The angle -256 is stored
// as 768, one full turn higher, and the velocity is the table entry at that angle times the scaled
// speed.
TEST_F(SpawnerTest, BulletSpeedScalesWithDifficulty) {
  struct Case {
    BulletSpawner spawn;
    const char* name;
    int32_t expect[4];  // EASY, NORMAL, HARD, INSANE
  };
  const Case cases[] = {{SpawnBullet, "bullet", {17, 21, 26, 26}},
                        {SpawnGrenade, "grenade", {17, 21, 26, 26}},
                        {SpawnBulletUnscaled, "unscaled", {26, 26, 26, 26}}};
  for (const Case& c : cases) {
    for (int d = 0; d < kDifficultyCount; d++) {
      list.Clear();
      gs.difficulty = d;
      // Arguments: x, y, speed 26, angle -256, type 4, delay 7.
      c.spawn(&list, 0x1000, 0x2000, 26, -256, 4, 7);
      ASSERT_EQ(Count(), 1) << c.name << " difficulty " << d;
      const CharaNode& b = *list.head;
      int32_t speed = c.expect[d];
      EXPECT_EQ(b.speed, speed) << c.name << " difficulty " << d;
      EXPECT_EQ(b.angle, 768);
      EXPECT_EQ(b.vx, CosTable[768] * speed);
      EXPECT_EQ(b.vy, SinTable[768] * speed);
      EXPECT_EQ(b.state, kStateNew);
      EXPECT_EQ(b.x, 0x1000);
      EXPECT_EQ(b.y, 0x2000);
      // The hit box is 2 by 2 whatever the arguments.
      EXPECT_EQ(b.hitW, 2);
      EXPECT_EQ(b.hitH, 2);
      EXPECT_EQ(b.type, 4);
      EXPECT_EQ(b.delay, 7);
      ExpectZeroExcept(b, {&b.vx, &b.vy, &b.hitW, &b.hitH, &b.speed, &b.delay});
    }
  }
}

// Bullets and grenades are refused before stage frame 300 or while respawnGrace is nonzero. The
// unscaled bullet spawns even at frame 0 but is still refused during the grace.
TEST_F(SpawnerTest, BulletsAreHeldAtStageStartAndDuringTheRespawnGrace) {
  struct Case {
    BulletSpawner spawn;
    const char* name;
    int32_t stageFrame, respawnGrace;
    int expect;
  };
  const Case cases[] = {
      {SpawnBullet, "bullet", 299, 0, 0},
      {SpawnBullet, "bullet", 300, 0, 1},
      {SpawnBullet, "bullet", 5000, 1, 0},
      {SpawnGrenade, "grenade", 299, 0, 0},
      {SpawnGrenade, "grenade", 300, 0, 1},
      {SpawnGrenade, "grenade", 300, 240, 0},
      {SpawnBulletUnscaled, "unscaled", 0, 0, 1},
      {SpawnBulletUnscaled, "unscaled", 0, 1, 0},
      {SpawnBulletUnscaled, "unscaled", 500, 240, 0},
  };
  for (const Case& c : cases) {
    list.Clear();
    gs.stageFrame = c.stageFrame;
    gs.respawnGrace = c.respawnGrace;
    c.spawn(&list, 0, 0, 20, 0, 0, 0);
    EXPECT_EQ(Count(), c.expect) << c.name << " frame " << c.stageFrame << " grace "
                                 << c.respawnGrace;
  }
}

// Bullets, scaled or not, are accepted at offsets from -0x10000 to 0x88000 inclusive on each axis,
// measured from the camera in Fixed10 units. Grenades are accepted from -0x20000 to 0x98000. So an
// offset of 0x88001 refuses a bullet but keeps a grenade, and 0x98001 refuses both.
TEST_F(SpawnerTest, BulletsOutsideTheBorderAroundThePlayFieldAreRefused) {
  // The camera sits away from the origin so that the border follows it.
  gs.cameraX = 1000 * kFixed10;
  gs.cameraY = 700 * kFixed10;
  const int32_t cx = gs.cameraX, cy = gs.cameraY;
  struct Case {
    int32_t sx, sy;  // Fixed10 offset from the camera
    int bullet, grenade;
  };
  const Case cases[] = {
      {0x88000, 0, 1, 1}, {0x88001, 0, 0, 1},  {-0x10000, 0, 1, 1},      {-0x10001, 0, 0, 1},
      {0, 0x88000, 1, 1}, {0, 0x88001, 0, 1},  {0, -0x10000, 1, 1},      {0, -0x10001, 0, 1},
      {0x98000, 0, 0, 1}, {0x98001, 0, 0, 0},  {-0x20000, 0, 0, 1},      {-0x20001, 0, 0, 0},
      {0, 0x98001, 0, 0}, {0, -0x20001, 0, 0}, {0x40000, 0x40000, 1, 1},
  };
  for (const Case& c : cases) {
    list.Clear();
    // Frame 300 and zero grace come from SetUp, so only the position decides.
    SpawnBullet(&list, cx + c.sx, cy + c.sy, 20, 0, 0, 0);
    EXPECT_EQ(Count(), c.bullet) << "bullet at " << c.sx << ", " << c.sy;
    list.Clear();
    SpawnBulletUnscaled(&list, cx + c.sx, cy + c.sy, 20, 0, 0, 0);
    EXPECT_EQ(Count(), c.bullet) << "unscaled at " << c.sx << ", " << c.sy;
    list.Clear();
    SpawnGrenade(&list, cx + c.sx, cy + c.sy, 20, 0, 0, 0);
    EXPECT_EQ(Count(), c.grenade) << "grenade at " << c.sx << ", " << c.sy;
  }
}

// With n particles the step is kFullTurn / n. Particle i heads at step*i plus a quarter turn and
// is placed ringSpeed*4 out along the direction one eighth turn further on. Its delay is
// delayStep*i + 4, so four particles with delayStep 3 get delays 4, 7, 10 and 13.
TEST_F(SpawnerTest, ExplosionRingIsPlacedAheadOfItsFlight) {
  struct Case {
    int32_t ringCount, ringSpeed, delayStep;
  };
  const Case cases[] = {{1, 10, 0}, {4, 5, 3}, {16, 10, 1}, {3, 8, 2}};
  const int32_t x = 500 * kFixed10, y = 600 * kFixed10;
  for (const Case& c : cases) {
    list.Clear();
    // Seeding here lets the check after the loop show that the ring used no draws.
    SeedRandom(1);
    // After the centre come the ring count, ring speed, delay step, particle type 2, and a debris
    // count of 0.
    SpawnExplosion(&list, x, y, c.ringCount, c.ringSpeed, c.delayStep, 2, 0);
    auto nodes = Nodes();
    ASSERT_EQ(static_cast<int>(nodes.size()), c.ringCount);
    int32_t step = kFullTurn / c.ringCount;
    for (int i = 0; i < c.ringCount; i++) {
      const CharaNode& p = *nodes[i];
      // The modulo keeps each angle within one turn once the offsets add past it.
      int32_t place = (step * i + kQuarterTurn + kEighthTurn) % kFullTurn;
      int32_t heading = (step * i + kQuarterTurn) % kFullTurn;
      SCOPED_TRACE(testing::Message() << "ring " << c.ringCount << " particle " << i);
      EXPECT_EQ(p.state, kStateNew);
      EXPECT_EQ(p.x, x + CosTable[place] * c.ringSpeed * 4);
      EXPECT_EQ(p.y, y + SinTable[place] * c.ringSpeed * 4);
      EXPECT_EQ(p.angle, heading);
      EXPECT_EQ(p.speed, c.ringSpeed);
      EXPECT_EQ(p.vx, CosTable[heading] * c.ringSpeed);
      EXPECT_EQ(p.vy, SinTable[heading] * c.ringSpeed);
      EXPECT_EQ(p.delay, c.delayStep * i + 4);
      EXPECT_EQ(p.type, 2);
      ExpectZeroExcept(p, {&p.vx, &p.vy, &p.speed, &p.delay});
    }
    // 130 is the first draw after SeedRandom(1), as the debris test also shows.
    EXPECT_EQ(NextRandom(), 130) << "a ring draws no random numbers";
  }
  // A single particle sits down-left of the centre and flies straight down.
  list.Clear();
  // With one particle the step term is zero, so the heading is exactly a quarter turn (256), and
  // the particle is placed a quarter plus an eighth turn round.
  SpawnExplosion(&list, x, y, 1, 10, 0, 0, 0);
  ASSERT_EQ(Count(), 1);
  EXPECT_LT(list.head->x, x);
  EXPECT_GT(list.head->y, y);
  EXPECT_EQ(list.head->angle, 256);
}

// A count of 0 or below, for both the ring and the debris, makes nothing. The list is never
// cleared, so the count stays 0 across all three calls.
TEST_F(SpawnerTest, EmptyExplosionMakesNothing) {
  for (int32_t n : {0, -1, -16}) {
    SpawnExplosion(&list, 0, 0, n, 10, 0, 0, n);
    EXPECT_EQ(Count(), 0) << n;
  }
}

// With 2 ring particles and 3 debris pieces, the ring comes first, so the debris starts at index
// 2. Each piece draws four numbers in order: delay mod 4, type mod 3 + 1, angle mod kFullTurn,
// then speed mod 6 + 12.
TEST_F(SpawnerTest, DebrisTakesFourDrawsPerPieceInOrder) {
  SeedRandom(1);
  SpawnExplosion(&list, 0x5000, 0x6000, 2, 4, 0, 1, 3);
  auto nodes = Nodes();
  ASSERT_EQ(nodes.size(), 5u);
  // The first piece from the known sequence after SeedRandom(1).
  const CharaNode& first = *nodes[2];
  // The first draws after SeedRandom(1) are 130, 10982, 1090 and 11656, which give delay 2, type 3
  // and speed 16.
  EXPECT_EQ(first.delay, 130 % 4);
  EXPECT_EQ(first.type, 10982 % 3 + 1);
  EXPECT_EQ(first.angle, 1090 % kFullTurn);
  EXPECT_EQ(first.speed, 11656 % 6 + 12);
  // Every piece against a replayed sequence.
  SeedRandom(1);
  // Reseeding and drawing in the same order replays the sequence the spawner used, four draws per
  // piece.
  for (int i = 2; i < 5; i++) {
    const CharaNode& d = *nodes[i];
    SCOPED_TRACE(testing::Message() << "debris " << i - 2);
    EXPECT_EQ(d.delay, NextRandom() % 4);
    EXPECT_EQ(d.type, NextRandom() % 3 + 1);
    EXPECT_EQ(d.angle, NextRandom() % kFullTurn);
    EXPECT_EQ(d.speed, NextRandom() % 6 + 12);
    // Debris starts at the explosion centre, unlike ring particles, which are placed ahead of
    // their flight.
    EXPECT_EQ(d.x, 0x5000);
    EXPECT_EQ(d.y, 0x6000);
    EXPECT_EQ(d.vx, CosTable[d.angle] * d.speed);
    EXPECT_EQ(d.vy, SinTable[d.angle] * d.speed);
    EXPECT_EQ(d.state, kStateNew);
    ExpectZeroExcept(d, {&d.vx, &d.vy, &d.speed, &d.delay});
  }
}

// SpawnSparks appends four sparks, each drawing an angle mod 512 and then a speed mod 32 + 4. From
// SeedRandom(1), the first spark gets angle 130 and speed 10982 % 32 + 4 = 10. The second gets
// angle 1090 % 512 = 66 and speed 11656 % 32 + 4 = 12.
TEST_F(SpawnerTest, SparksTakeTwoDrawsEachInOrder) {
  SeedRandom(1);
  SpawnSparks(&list, 0x7000, 0x8000);
  auto nodes = Nodes();
  ASSERT_EQ(nodes.size(), 4u);
  EXPECT_EQ(nodes[0]->angle, 130);
  EXPECT_EQ(nodes[0]->speed, 10);
  EXPECT_EQ(nodes[1]->angle, 1090 % 512);
  EXPECT_EQ(nodes[1]->speed, 11656 % 32 + 4);
  SeedRandom(1);
  for (const CharaNode* s : nodes) {
    EXPECT_EQ(s->angle, NextRandom() % 512);
    EXPECT_EQ(s->speed, NextRandom() % 32 + 4);
    EXPECT_EQ(s->type, 3);
    EXPECT_EQ(s->state, kStateNew);
    EXPECT_EQ(s->x, 0x7000);
    EXPECT_EQ(s->y, 0x8000);
    EXPECT_EQ(s->vx, CosTable[s->angle] * s->speed);
    EXPECT_EQ(s->vy, SinTable[s->angle] * s->speed);
    ExpectZeroExcept(*s, {&s->vx, &s->vy, &s->speed});
  }
  // A spark never flies upwards.
  for (const CharaNode* s : nodes) EXPECT_GE(s->vy, 0);
}

}  // namespace
