#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "player/player.h"
#include "world_fixture.h"

namespace {

class TankTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    tank().x = 720 * kFixed10;
    tank().y = 1320 * kFixed10;
    tank().hullAngle() = tank().turretAngle() = 768;
    tank().charge() = 45;
  }
  static CharaNode& tank() { return player.rec; }
  static void Step(int pad, int frames = 1) {
    for (int i = 0; i < frames; i++) {
      gs.padBits = pad;
      UpdateTank();
    }
  }
  static void AddBlock(int32_t cx, int32_t cy, int32_t size, int32_t height = 10) {
    WorldTest::AddBlock(cx, cy, size, size, height);
  }
  static CharaNode* AddEnemy(int32_t x, int32_t y, int32_t hitW, int32_t hitH, int state,
                             int type) {
    CharaNode* e = new CharaNode{};
    e->x = x * kFixed10;
    e->y = y * kFixed10;
    e->hitW = hitW;
    e->hitH = hitH;
    e->state = state;
    e->type = type;
    enemyList.Append(e);
    return e;
  }
};

TEST_F(TankTest, TargetHeadingFollowsThePressedDirection) {
  struct Case {
    int pad;
    int32_t heading;
  };
  const Case cases[] = {
      {kPadRight, 0},
      {kPadDown | kPadRight, 128},
      {kPadDown, 256},
      {kPadDown | kPadLeft, 384},
      {kPadLeft, 512},
      {kPadUp | kPadLeft, 640},
      {kPadUp, 768},
      {kPadUp | kPadRight, 896},
      {kPadLeft | kPadRight, 0},  // right wins
      {kPadUp | kPadDown, 768},   // up wins
      {kPadUp | kPadDown | kPadLeft | kPadRight, 896},
  };
  for (const Case& c : cases) {
    tank().hullAngle() = tank().turretAngle() = 768;
    Step(c.pad, 8);
    EXPECT_EQ(tank().hullAngle(), c.heading) << std::hex << c.pad;
    EXPECT_EQ(tank().angle, c.heading);
    EXPECT_EQ(tank().turretAngle(), c.heading);
  }
  Step(0, 3);  // nothing pressed: nothing turns
  EXPECT_EQ(tank().hullAngle(), 896);
}

TEST_F(TankTest, AReversalTurnsTheNegativeWay) {
  struct Case {
    int32_t from;
    int pad;
    std::vector<int32_t> path;
  };
  const Case cases[] = {
      {0, kPadLeft, {960, 896, 832, 768, 704, 640, 576, 512, 512}},
      {768, kPadDown, {704, 640, 576, 512, 448, 384, 320, 256, 256}},
  };
  for (const Case& c : cases) {
    tank().hullAngle() = c.from;
    for (int32_t expected : c.path) {
      Step(c.pad);
      EXPECT_EQ(tank().hullAngle(), expected) << "from " << c.from;
    }
  }
}

TEST_F(TankTest, SpeedStraightDiagonalAndWhileCharging) {
  struct Case {
    int pad;
    int32_t vx, vy;
  };
  const Case cases[] = {
      {kPadRight, 3200, 0},
      {kPadUp | kPadLeft, -2269, -2269},
      {kPadRight | kPadSpecial, 1600, 0},
      {kPadDown | kPadRight | kPadSpecial, 1134, 1134},
  };
  for (const Case& c : cases) {
    const int32_t x = tank().x, y = tank().y;
    Step(c.pad);
    EXPECT_EQ(tank().vx, c.vx);
    EXPECT_EQ(tank().vy, c.vy);
    EXPECT_EQ(tank().x - x, c.vx);  // it moves at once, whatever the hull's heading
    EXPECT_EQ(tank().y - y, c.vy);
  }
}

TEST_F(TankTest, WorldEdgeHoldsOneAxisOnly) {
  tank().x = 720 * kFixed10;
  Step(kPadLeft, 400);
  EXPECT_EQ(tank().x, 720 * kFixed10 - 225 * 3200);  // 16.875 px: the next step would pass 16
  const int32_t y = tank().y;
  Step(kPadLeft | kPadUp);
  EXPECT_EQ(tank().x, 720 * kFixed10 - 225 * 3200);
  EXPECT_EQ(tank().y, y - 2269);
  EXPECT_EQ(gs.cameraX, tank().x - 240 * kFixed10);
  EXPECT_EQ(gs.cameraY, tank().y - 240 * kFixed10);
}

TEST_F(TankTest, BlockedMovesDoNotSlide) {
  // A wall up-right: a diagonal move into it stops both axes, though the
  // move up alone would be free.
  AddBlock(720 + 70, 1320, 100);
  tank().x = (720 + 70 - 50 - 16) * kFixed10 - 1;  // just outside its reach
  const int32_t x = tank().x, y = tank().y;
  Step(kPadUp | kPadRight);
  EXPECT_EQ(tank().x, x);
  EXPECT_EQ(tank().y, y);
  Step(kPadUp);
  EXPECT_EQ(tank().y, y - 3200);
  // A low block stops the tank as well.
  terrain.Clear();
  AddBlock(720, 1320 - 60, 80, 5);
  tank().x = 720 * kFixed10;
  tank().y = 1320 * kFixed10;
  Step(kPadUp, 10);
  EXPECT_GT(tank().y, (1320 - 60 + 40 + 16) * kFixed10);
}

TEST_F(TankTest, EnemiesBlockUnlessDyingExceptTheBossWreck) {
  struct Case {
    int state, type;
    bool blocks;
  };
  const Case cases[] = {{kStateNew, 1, true},    {kStateActive, 1, true}, {kStateDying, 1, false},
                        {kStateDying, 16, true}, {kStateWreck, 16, true}, {kStateDead, 1, false}};
  for (const Case& c : cases) {
    enemyList.Clear();
    tank().x = 720 * kFixed10;
    tank().y = 1320 * kFixed10;
    // Circle enemy of radius 20: the tank is held 28 px away (20 + 2 x 4).
    AddEnemy(720, 1320 - 30, 20, 20, c.state, c.type);
    Step(kPadUp);
    EXPECT_EQ(tank().y == 1320 * kFixed10, c.blocks) << c.state << " " << c.type;
  }
  enemyList.Clear();
  tank().y = 1320 * kFixed10;
  AddEnemy(720 + 30, 1320, 20, 10, 2, 1);  // box: 24 px reach on x, tested in whole pixels
  Step(kPadRight, 3);
  // 723.1 and 726.25 px are not inside (726 is on the edge); 729.4 would be.
  EXPECT_EQ(tank().x, 720 * kFixed10 + 2 * 3200);
}

TEST_F(TankTest, FireOrSpecialHoldsTheTurret) {
  const int helds[] = {kPadFire, kPadSpecial, kPadFire | kPadSpecial};
  for (int held : helds) {
    ResetShots(9);
    tank().hullAngle() = tank().turretAngle() = 768;
    tank().charge() = 45;
    Step(kPadRight | held, 8);  // not charged enough to launch on release
    EXPECT_EQ(tank().hullAngle(), 0) << held;
    EXPECT_EQ(tank().turretAngle(), 768) << held;
    Step(kPadRight);
    EXPECT_EQ(tank().turretAngle(), 832) << held;
  }
}

TEST_F(TankTest, EnemyBoxesHoldTheTankByTheirOwnHalfWidthAndHalfHeight) {
  // A box 30 px half-wide, 10 px half-high: the tank's 4 px are added to
  // each half, so it is held 34 px off its sides and 14 px off its top and
  // bottom, in whole pixels: it stops where one more step would be inside.
  struct Case {
    const char* what;
    int pad;
    int32_t dx, dy, reach;
  };
  const Case cases[] = {
      {"from the right", kPadLeft, 60, 0, 34},
      {"from the left", kPadRight, -60, 0, 34},
      {"from below", kPadUp, 0, 60, 14},
      {"from above", kPadDown, 0, -60, 14},
  };
  for (const Case& c : cases) {
    enemyList.Clear();
    AddEnemy(720, 1320, 30, 10, 2, 1);
    tank().x = (720 + c.dx) * kFixed10;
    tank().y = (1320 + c.dy) * kFixed10;
    Step(c.pad, 30);
    const bool across = c.dx != 0;
    const int32_t at = across ? tank().x : tank().y, centre = across ? 720 : 1320;
    const int32_t step = (across ? -c.dx : -c.dy) > 0 ? 3200 : -3200;
    EXPECT_GE(std::abs(at / kFixed10 - centre), c.reach) << c.what;
    EXPECT_LT(std::abs((at + step) / kFixed10 - centre), c.reach) << c.what;
  }
  // Level with the box's side but beyond its half-height plus 4, the tank
  // drives past.
  enemyList.Clear();
  AddEnemy(720, 1320, 30, 10, 2, 1);
  tank().x = 780 * kFixed10;
  tank().y = 1335 * kFixed10;
  Step(kPadLeft, 40);
  EXPECT_LT(tank().x, 660 * kFixed10);
}

TEST_F(TankTest, GunsAreSilentOnlyWhileTheBombFlies) {
  struct Case {
    int32_t bomb;
    bool fires;
  };
  const Case cases[] = {{kShotFree, true}, {kShotFlying, false}, {kShotBlast, true}};
  for (const Case& c : cases) {
    ResetShots(9);
    gs.gunCooldown = gs.gun2Cooldown = 0;
    shots.state[kBombEntry] = c.bomb;
    Step(kPadFire);
    EXPECT_EQ(shots.state[0] == kShotFlying, c.fires) << c.bomb;
    EXPECT_EQ(shots.state[4] == kShotFlying, c.fires) << c.bomb;
  }
}

TEST_F(TankTest, TheMainGunSoundsOneWayTheSecondGunAndTheBombAnother) {
  Step(kPadFire);
  EXPECT_EQ(Sounds(gs.sndShot), 1);
  EXPECT_EQ(Sounds(gs.sndJikitama), 1);
  for (int i = 4; i < 8; i++) shots.state[i] = kShotFlying;  // the second gun has no free entry
  Step(kPadFire, 8);
  EXPECT_EQ(Sounds(gs.sndShot), 2);
  EXPECT_EQ(Sounds(gs.sndJikitama), 1);
  ResetShots(9);
  Step(kPadSpecial, 23);
  Step(0);
  EXPECT_EQ(shots.state[kBombEntry], kShotFlying);
  EXPECT_EQ(Sounds(gs.sndShot), 2);
  EXPECT_EQ(Sounds(gs.sndJikitama), 2);
}

TEST_F(TankTest, ChargingLaunchesOnlyAbove90) {
  Step(kPadSpecial, 22);
  EXPECT_EQ(tank().charge(), 89);
  Step(kPadSpecial);
  EXPECT_EQ(tank().charge(), 91);  // 23 frames
  Step(kPadSpecial, 60);
  EXPECT_EQ(tank().charge(), 210);  // 83 frames
  Step(kPadSpecial, 5);
  EXPECT_EQ(tank().charge(), 210);
  EXPECT_EQ(tank().aimAngle(), 768);
  EXPECT_EQ(tank().reticleY(), OffsetY(tank().y, 0, 242, 768));
  EXPECT_EQ(tank().turretAngle(), 768);

  ResetShots(9);
  tank().charge() = 45;
  Step(kPadSpecial, 22);
  Step(0);  // released at 89
  EXPECT_EQ(shots.state[kBombEntry], kShotFree);
  EXPECT_EQ(tank().charge(), 45);
}

TEST_F(TankTest, BombLaunchUsesTheLatchedAim) {
  Step(kPadSpecial, 23);  // charge 91, aim 768
  Step(kPadRight);        // released while turning: the latched aim holds
  EXPECT_EQ(shots.state[kBombEntry], kShotFlying);
  EXPECT_EQ(shots.angle[kBombEntry], 768);
  EXPECT_EQ(shots.range[kBombEntry], 91);
  EXPECT_EQ(shots.speed16[kBombEntry], 480);
  EXPECT_EQ(shots.brake[kBombEntry], 30);
  EXPECT_EQ(shots.hitW[kBombEntry], 45);
  EXPECT_EQ(shots.y[kBombEntry], OffsetY(720, 0, 32, 768) - 720 + tank().y - 0);
  EXPECT_EQ(tank().charge(), 45);
  // While the bomb flies the guns are silent and nothing charges.
  Step(kPadFire);
  for (int i = 0; i < 8; i++) EXPECT_EQ(shots.state[i], kShotFree);
  Step(kPadSpecial);
  EXPECT_EQ(tank().charge(), 45);
}

TEST_F(TankTest, GunsFirePairsEvery8FramesAndHoldWhenFull) {
  std::vector<int> firedAt;
  for (int frame = 1; frame <= 40; frame++) {
    const int before = shots.state[0] + shots.state[1] + shots.state[2] + shots.state[3];
    Step(kPadFire);
    const int after = shots.state[0] + shots.state[1] + shots.state[2] + shots.state[3];
    if (after > before) firedAt.push_back(frame);
  }
  // Nothing moves the shots here, so the four entries of each gun fill up.
  EXPECT_EQ(firedAt, (std::vector<int>{1, 9, 17, 25}));
  for (int i = 0; i < 8; i++) EXPECT_EQ(shots.state[i], kShotFlying) << i;
  EXPECT_EQ(gs.gunCooldown, 0);  // held at 0 while its entries are busy
  // Main gun on the turret's right as seen on screen, the second on its left.
  EXPECT_EQ(shots.x[0], OffsetX(tank().x, -8, 15, 768));
  EXPECT_GT(shots.x[0], shots.x[4]);
  EXPECT_EQ(shots.vy[0], SinTable[768] * 64);

  // With one main entry free again the main gun fires alone.
  shots.state[2] = kShotFree;
  Step(kPadFire);
  EXPECT_EQ(shots.state[2], kShotFlying);
  EXPECT_EQ(gs.gunCooldown, 8);
  EXPECT_EQ(gs.gun2Cooldown, 0);
}

}  // namespace
