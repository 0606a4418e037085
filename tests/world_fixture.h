// A stage-sized world with the tank in it, for tests of the actor passes.
#pragma once
#include <vector>

#include "enemies/passes.h"
#include "game_fixture.h"

constexpr int32_t kPx = 1024;

class WorldTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    gs.worldWidth = 1440;
    gs.worldHeight = 1920;
    gs.energy = 5000;
    gs.stageFrame = 1000;  // past every stage-start hold
    PlaceTank(720, 960);
    player.rec.hitW = player.rec.hitH = 4;
    player.rec.lives() = 3;
    for (int32_t* handle : {&gs.sndHit, &gs.sndBak1, &gs.sndTekitama, &gs.sndBak2, &gs.sndGure,
                            &gs.sndShot, &gs.sndJikitama})
      *handle = LoadSound("/dev/null", 3);
  }
  // The camera follows the tank, as the tank's own update would have it.
  static void PlaceTank(int32_t x, int32_t y) {
    player.rec.x = x * kPx;
    player.rec.y = y * kPx;
    gs.cameraX = player.rec.x - 240 * kPx;
    gs.cameraY = player.rec.y - 240 * kPx;
  }
  static CharaNode* Add(cChara& list, int32_t type, int32_t x, int32_t y, int32_t angle = 0) {
    CharaNode* n = new CharaNode{};
    n->state = 1;
    n->type = type;
    n->x = x * kPx;
    n->y = y * kPx;
    n->angle = angle;
    list.Append(n);
    return n;
  }
  static void AddBlock(int32_t cx, int32_t cy, int32_t w, int32_t h, int32_t height = 10) {
    ChikeiBlock* b = new ChikeiBlock{};
    b->x = cx * kPx;
    b->y = cy * kPx;
    b->left = b->right = w * kPx;
    b->top = b->bottom = h * kPx;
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
  static int Sounds(int32_t handle) {
    int n = 0;
    for (const auto& call : headless::SoundLog()) n += call.handle == handle ? 1 : 0;
    return n;
  }
};
