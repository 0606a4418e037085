// A stage-sized world with the tank in it, for tests of the actor passes.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "enemies/passes.h"
#include "game_fixture.h"
#include "player/player.h"
#include "world/fixed10.h"

class WorldTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    gs.worldWidth = kWorldWidth;
    gs.worldHeight = kWorldHeight;
    gs.energy = kFullEnergy;
    gs.stageFrame = 1000;  // past every stage-start hold
    PlaceTank(720, 960);
    player.rec.hitW = player.rec.hitH = kTankHitSize;
    player.rec.lives() = 3;
    for (int32_t* handle : {&gs.sndHit, &gs.sndBak1, &gs.sndTekitama, &gs.sndBak2, &gs.sndGure,
                            &gs.sndShot, &gs.sndJikitama})
      *handle = LoadSound("/dev/null", 3);
  }
  // The camera follows the tank, as the tank's own update would have it.
  static void PlaceTank(int32_t x, int32_t y) {
    player.rec.x = x * kFixed10;
    player.rec.y = y * kFixed10;
    gs.cameraX = player.rec.x - kCameraToTank;
    gs.cameraY = player.rec.y - kCameraToTank;
  }
  static CharaNode* Add(cChara& list, int32_t type, int32_t x, int32_t y, int32_t angle = 0) {
    CharaNode* n = new CharaNode{};
    n->state = kStateNew;
    n->type = type;
    n->x = x * kFixed10;
    n->y = y * kFixed10;
    n->angle = angle;
    list.Append(n);
    return n;
  }
  static void AddBlock(int32_t cx, int32_t cy, int32_t w, int32_t h, int32_t height = 10) {
    ChikeiBlock* b = new ChikeiBlock{};
    b->x = cx * kFixed10;
    b->y = cy * kFixed10;
    b->left = b->right = w * kFixed10;
    b->top = b->bottom = h * kFixed10;
    b->height = height;
    b->tag = b->solid = 1;
    terrain.Append(b);
  }
  // Runs the enemy pass `frames` times and returns the bullets each frame
  // made; they are taken off the list so they never pile up.
  static std::vector<std::vector<CharaNode>> RunEnemies(int frames) {
    std::vector<std::vector<CharaNode>> made;
    for (int f = 0; f < frames; f++) {
      UpdateEnemies();
      std::vector<CharaNode> now;
      for (CharaNode* b = bulletList.head; b; b = b->next) now.push_back(*b);
      bulletList.Clear();
      made.push_back(now);
    }
    return made;
  }
  static int Count(const cChara& list) {
    int n = 0;
    for (const CharaNode* p = list.head; p; p = p->next) n++;
    return n;
  }
  // The random draws a fresh sequence from `seed` makes before it equals the
  // current one's next value; -1 when not found within `limit`.
  static int DrawsSince(uint32_t seed, int limit) {
    std::vector<int32_t> ahead;
    for (int i = 0; i < 8; i++) ahead.push_back(NextRandom());
    SeedRandom(seed);
    std::vector<int32_t> fresh;
    for (int i = 0; i < limit + 8; i++) fresh.push_back(NextRandom());
    for (int n = 0; n <= limit; n++)
      if (std::equal(ahead.begin(), ahead.end(), fresh.begin() + n)) return n;
    return -1;
  }
  // Bullet b left from the muzzle (side, forward) px along `heading` of a body
  // at (x, y).
  static bool LeftFrom(const CharaNode& b, int32_t x, int32_t y, int32_t side, int32_t forward,
                       int32_t heading) {
    return b.x == OffsetX(x, side, forward, heading) && b.y == OffsetY(y, side, forward, heading);
  }
  struct Mount {
    int32_t kind, side, forward, angle;
  };
  // The turret list holds these turrets, in this order, all riding on `parent`.
  static void ExpectMounts(const CharaNode* parent, const std::vector<Mount>& mounts) {
    ASSERT_EQ(Count(turretList), static_cast<int>(mounts.size()));
    const CharaNode* t = turretList.head;
    for (const Mount& m : mounts) {
      EXPECT_EQ(t->type, m.kind);
      EXPECT_EQ(t->mountSide(), m.side);
      EXPECT_EQ(t->mountForward(), m.forward);
      EXPECT_EQ(t->angle, m.angle);
      EXPECT_EQ(t->parent, parent);
      t = t->next;
    }
  }
  // An enemy set up with these hit points (also its score) and hit size.
  static void ExpectSetUp(const CharaNode* e, int32_t hp, int32_t hitW, int32_t hitH) {
    EXPECT_EQ(e->state, kStateActive);
    EXPECT_EQ(e->hp, hp);
    EXPECT_EQ(e->scoreValue, hp);
    EXPECT_EQ(e->hitW, hitW);
    EXPECT_EQ(e->hitH, hitH);
    EXPECT_EQ(e->layer, 10);
  }
  static int Sounds(int32_t handle) {
    int n = 0;
    for (const auto& call : headless::SoundLog()) n += call.handle == handle ? 1 : 0;
    return n;
  }
};
