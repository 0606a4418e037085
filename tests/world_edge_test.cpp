#include <gtest/gtest.h>

#include "enemies/enemy_common.h"
#include "enemies/passes.h"
#include "run/run_game.h"
#include "world_fixture.h"

namespace {

class WorldEdgeTest : public WorldTest {};

// The edge tests like a tall block standing just outside the world: the centre
// against the edge moved in by the scaled margin, strictly.
TEST_F(WorldEdgeTest, TheEdgeStopsAnEnemyAsAWallJustOutsideWould) {
  struct Case {
    const char* edge;
    int32_t x, y, scale;
    int32_t hit;
  };
  const Case cases[] = {
      {"left, on the line", 16, 960, 2, 0}, {"left, past it", 15, 960, 2, 1},
      {"left, half margin", 8, 960, 1, 0},  {"right, on the line", 1424, 960, 2, 0},
      {"right, past it", 1425, 960, 2, 1},  {"top, on the line", 720, 16, 2, 0},
      {"top, past it", 720, 15, 2, 1},      {"bottom, on the line", 720, 1904, 2, 0},
      {"bottom, past it", 720, 1905, 2, 1}, {"well inside", 720, 960, 2, 0},
  };
  for (const Case& c : cases) {
    enemyList.Clear();
    CharaNode* e = Add(enemyList, 1, c.x, c.y);
    e->hitW = e->hitH = 16;
    EXPECT_EQ(EnemyHitsTerrain(enemyController, e, c.scale), c.hit) << c.edge;
  }
  // Looking ahead sees the edge too.
  enemyList.Clear();
  CharaNode* e = Add(enemyList, 1, 16, 960);
  e->hitW = e->hitH = 16;
  e->speed = 8;
  EXPECT_EQ(EnemyBlockedAhead(enemyController, e, 2, 0), 0);
  EXPECT_EQ(EnemyBlockedAhead(enemyController, e, 2, 512), 1);
}

// An unengaged light or twin-gun tank keeps its heading for ever; the edge
// must turn it or hold it inside.
TEST_F(WorldEdgeTest, ATankDrivingStraightAtAnEdgeStaysInside) {
  struct Case {
    int32_t kind, x, y, angle;
  };
  const Case cases[] = {
      {1, 100, 960, 512}, {1, 1340, 960, 0}, {1, 720, 100, 768}, {1, 720, 1820, 256},
      {9, 100, 300, 512}, {9, 1340, 300, 0}, {9, 300, 100, 768}, {9, 300, 1820, 256},
  };
  for (const Case& c : cases) {
    enemyList.Clear();
    PlaceTank(c.x < 720 ? 1300 : 140, c.y < 960 ? 1800 : 120);  // far beyond engaging
    CharaNode* e = Add(enemyList, c.kind, c.x, c.y, c.angle);
    int32_t closest = 1 << 30;  // Fixed10
    for (int frame = 0; frame < 400; frame++) {
      UpdateEnemies();
      bulletList.Clear();
      closest = std::min({closest, e->x, 1440 * kFixed10 - e->x, e->y, 1920 * kFixed10 - e->y});
    }
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " heading " << c.angle);
    // It reached the edge, within one step of its margin, and never passed it.
    const int32_t margin = e->hitW * (c.kind == 9 ? 1 : 2) / 2 * kFixed10;
    EXPECT_GE(closest, margin);
    EXPECT_LE(closest, margin + 15 * 128);
  }
}

// Natural play, no help from outside, on stages where chasers used to leave
// the map: every enemy stays inside the world on every frame.
TEST_F(WorldEdgeTest, NoEnemyLeavesTheWorldInLongRuns) {
  const int directions[] = {kPadUp, kPadLeft, kPadDown, kPadRight, 0, kPadUp | kPadRight};
  for (int stage : {6, 7, 9}) {
    for (int difficulty : {kEasy, kInsane}) {
      long outside = 0, frames = 0;
      // Runs one after another until the stage has been played long enough.
      for (int run = 0; frames < 12000; run++) {
        ResetGlobals();
        gs.stage = stage;
        gs.playMode = kPlayStageSelect;
        gs.difficulty = difficulty;
        headless::OnFlip([&, run](long flips) {
          frames++;
          for (const CharaNode* e = enemyList.head; e; e = e->next)
            if (e->x < 0 || e->x > 1440 * kFixed10 || e->y < 0 || e->y > 1920 * kFixed10) outside++;
          // The tank roams and fires, turning every 90 frames.
          headless::SetPad(directions[(flips / 90 + run) % 6] | kPadFire);
          if (flips >= 12000) headless::SetKey(kKeySpace, true);
        });
        RunGame();
      }
      EXPECT_EQ(outside, 0) << "stage " << stage << " difficulty " << difficulty;
    }
  }
}

}  // namespace
