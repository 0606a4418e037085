#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "enemies/passes.h"
#include "world_fixture.h"

namespace {

class BulletsTest : public WorldTest {
 protected:
  static CharaNode* Bullet(int32_t type, int32_t x, int32_t y, int32_t angle, int32_t speed) {
    CharaNode* b = Add(bulletList, type, x, y, angle);
    b->speed = speed;
    b->vx = CosTable[angle] * speed;
    b->vy = SinTable[angle] * speed;
    return b;
  }
};

TEST_F(BulletsTest, OnlyTheFirstOfTwoBulletsKillsTheTank) {
  CharaNode* first = Bullet(1, 720, 963, 768, 8);
  CharaNode* second = Bullet(1, 723, 960, 512, 8);
  UpdateBullets();
  EXPECT_EQ(player.rec.lives(), 2);
  EXPECT_EQ(gs.rank, -20);
  EXPECT_EQ(gs.deathTimer, 1);
  EXPECT_EQ(Sounds(gs.sndBak1), 1);
  EXPECT_EQ(Count(bulletList), 1);
  EXPECT_EQ(bulletList.head, second);
  EXPECT_EQ(second->state, kStateActive);
  EXPECT_EQ(Count(effectList), 16 + 8 + 8 + 8);
  static_cast<void>(first);
}

TEST_F(BulletsTest, RankFallsOnlyWhenFewTanksRemain) {
  player.rec.lives() = 5;
  Bullet(1, 720, 962, 768, 8);
  UpdateBullets();
  EXPECT_EQ(player.rec.lives(), 4);
  EXPECT_EQ(gs.rank, 0);
}

TEST_F(BulletsTest, TallBlocksStopBulletsAndKindFiveBurstsWithinItsMargin) {
  struct Case {
    int32_t type, height;
    bool stopped;
    int ring;
  };
  // The block's left edge is at 550; the bullets end the frame at 545.9 px.
  const Case cases[] = {{5, 10, true, 16}, {1, 10, false, 0}, {5, 5, false, 0}, {2, 5, false, 0}};
  for (const Case& c : cases) {
    bulletList.Clear();
    terrain.Clear();
    AddBlock(600, 900, 100, 100, c.height);
    CharaNode* b = Bullet(c.type, 545, 900, 0, 8);
    b->state = kStateActive;
    b->hitW = b->hitH = c.type == 5 ? 10 : 3;
    UpdateBullets();
    const bool gone = bulletList.head != b;
    EXPECT_EQ(gone, c.stopped) << c.type << " " << c.height;
    EXPECT_EQ(Count(bulletList) - (gone ? 0 : 1), c.ring) << c.type;
    if (c.ring) {
      // The ring starts where the bullet stood, outside the block.
      for (CharaNode* r = bulletList.head; r; r = r->next) EXPECT_LT(r->x, 550 * kFixed10);
    }
  }
}

TEST_F(BulletsTest, HomingBulletsTurnOnlyFor99Frames) {
  // Slow enough never to reach the tank; the camera stays where it is.
  CharaNode* b = Bullet(4, 720, 1100, 0, 2);
  std::vector<int32_t> angles;
  for (int f = 0; f < 130; f++) {
    player.rec.x = (f < 99 ? 720 : 500) * kFixed10;  // the target jumps after frame 99
    UpdateBullets();
    ASSERT_EQ(bulletList.head, b) << f;
    angles.push_back(b->angle);
  }
  EXPECT_NE(angles[0], 0);
  EXPECT_NE(angles[97], angles[50]);
  EXPECT_EQ(angles[99], angles[98]);
  EXPECT_EQ(angles[129], angles[98]);
}

TEST_F(BulletsTest, KindSixFiresPerDifficulty) {
  const int expected[4] = {3, 4, 5, 8};
  for (int d = 0; d < kDifficultyCount; d++) {
    bulletList.Clear();
    gs.difficulty = d;
    Bullet(6, 720, 800, 0, 0);  // speed 0: it stays in view
    int shots = 0;
    for (int f = 0; f < 80; f++) {
      UpdateBullets();
      // Count each new shot once; kind 0 has no use for work3.
      for (CharaNode* p = bulletList.head; p; p = p->next)
        if (p->type == 0 && p->work3 == 0) {
          p->work3 = 1;
          shots++;
        }
    }
    EXPECT_EQ(shots, expected[d]) << d;
  }
}

TEST_F(BulletsTest, EachKindHitsWithinItsOwnRadius) {
  // The tank's radius is 4; a bullet standing still (speed 0) right of it.
  const int32_t radius[7] = {3, 3, 4, 5, 3, 10, 10};
  for (int32_t kind = 0; kind < 7; kind++) {
    for (int32_t gap : {4 + radius[kind] - 1, 4 + radius[kind]}) {
      bulletList.Clear();
      gs.deathTimer = 0;
      Bullet(kind, 720 + gap, 960, 0, 0);
      UpdateBullets();
      EXPECT_EQ(gs.deathTimer, gap < 4 + radius[kind] ? 1 : 0) << kind << " at " << gap;
    }
  }
}

TEST_F(BulletsTest, KindsZeroAndSixGainOneSpeedUnitAFlyingFrame) {
  gs.respawnGrace = 1;  // no kind-0 shots from kind 6
  for (int32_t kind : {0, 6}) {
    bulletList.Clear();
    CharaNode* b = Bullet(kind, 720, 1100, 0, 5);
    for (int32_t update = 1; update <= 8; update++) {
      const int32_t x = b->x;
      UpdateBullets();
      EXPECT_EQ(b->x - x, CosTable[0] * std::min(update, 5)) << kind << " " << update;
    }
  }
}

TEST_F(BulletsTest, HomingBulletsTurnThreeUnitsAFrame) {
  // Standing still (speed 0) up and right of the tank: the aim stays put and
  // lies more than 99 turns of 3 away from the starting heading 0.
  CharaNode* b = Bullet(4, 920, 660, 0, 0);
  const int32_t aim = AngleTo(920 * kFixed10, 660 * kFixed10, 720 * kFixed10, 960 * kFixed10);
  ASSERT_GT(aim, 300);
  ASSERT_LT(aim, 512);
  for (int32_t update = 1; update <= 110; update++) {
    UpdateBullets();
    EXPECT_EQ(b->angle, 3 * std::min(update, 99)) << update;
  }
}

TEST_F(BulletsTest, TheTankBurstsIntoAFastRingAndASlowRing) {
  // 16 ring particles at speed 12, 8 debris, 8 ring particles at speed 6,
  // 8 debris: the same for a bullet and a grenade blast.
  for (bool byBlast : {false, true}) {
    bulletList.Clear();
    grenadeList.Clear();
    effectList.Clear();
    gs.deathTimer = 0;
    if (byBlast) {
      CharaNode* g = Add(grenadeList, 2, 730, 960);
      g->state = kStateActive;
      g->blastStep() = 5;
      UpdateGrenades();
    } else {
      Bullet(1, 722, 960, 0, 0);
      UpdateBullets();
    }
    ASSERT_EQ(gs.deathTimer, 1) << byBlast;
    std::vector<int32_t> speeds;
    for (const CharaNode* p = effectList.head; p; p = p->next) speeds.push_back(p->speed);
    ASSERT_EQ(speeds.size(), 40u) << byBlast;
    for (int i = 0; i < 16; i++) EXPECT_EQ(speeds[i], 12) << byBlast << " " << i;
    for (int i = 24; i < 32; i++) EXPECT_EQ(speeds[i], 6) << byBlast << " " << i;
  }
}

TEST_F(BulletsTest, BulletsLeaveBeyond128PixelsOutsideTheView) {
  struct Case {
    int32_t screenX;
    bool kept;
  };
  // The view's left edge is world x 480; bullets stand still (speed 0).
  const Case cases[] = {{-128, true}, {-129, false}, {608, true}, {609, false}};
  for (const Case& c : cases) {
    bulletList.Clear();
    CharaNode* b = Bullet(2, 480 + c.screenX, 1100, 0, 0);
    b->state = kStateActive;
    UpdateBullets();
    EXPECT_EQ(Count(bulletList) == 1, c.kept) << c.screenX;
  }
}

TEST_F(BulletsTest, AWaitingBulletFliesAfterItsDelayWithItsSound) {
  CharaNode* b = Bullet(3, 720, 1100, 0, 8);
  b->delay = 2;
  UpdateBullets();
  UpdateBullets();
  EXPECT_EQ(b->state, kStateNew);
  EXPECT_EQ(b->x, 720 * kFixed10);
  UpdateBullets();
  EXPECT_EQ(b->state, kStateActive);
  EXPECT_EQ(b->hitW, 5);
  EXPECT_EQ(b->x, 720 * kFixed10 + CosTable[0] * 8);
  EXPECT_EQ(Sounds(gs.sndTekitama), 1);
}

}  // namespace
