// Frames drawn by the game's own renderer into the real window.
#include <algorithm>
#include <string>

#include "assets/assets.h"
#include "enemies/passes.h"
#include "keep_shot.h"
#include "platform/platform.h"
#include "render/draw_frame.h"
#include "run/stage_setup.h"
#include "stage_scene.h"
#include "window_fixture.h"
#include "world/actor_lists.h"
#include "world/fixed10.h"
#include "world/game_state.h"

namespace window_test {
namespace {

class PlayFieldTest : public GameDataTest {
 protected:
  void TearDown() override {
    ResetGameState();
    GameDataTest::TearDown();
  }
};

int CountLit(const Bitmap& b, int x0, int x1) {
  int lit = 0;
  for (int y = 0; y < b.height; y++)
    for (int x = x0; x < x1; x++) lit += b.at(x, y) != 0 ? 1 : 0;
  return lit;
}

TEST_F(PlayFieldTest, StageOneShowsItsFieldHudAndTheTankAtTheCentre) {
  StartUpGame();
  gs.stage = 1;
  gs.energy = kFullEnergy;
  gs.worldWidth = 1440;
  gs.worldHeight = 1920;
  gs.stageFrame = 1;
  PlaceStageEnemies(1);
  BuildStageTerrain(1);
  player.Clear();
  player.rec.lives() = 3;
  player.rec.hitW = player.rec.hitH = 4;
  player.rec.hullAngle() = player.rec.turretAngle() = player.rec.angle = 768;
  player.rec.x = 720 * kFixed10;
  player.rec.y = 1080 * kFixed10;  // among the enemies of the middle road
  gs.cameraX = player.rec.x - 240 * kFixed10;
  gs.cameraY = player.rec.y - 240 * kFixed10;
  UpdateEnemies();  // set up: turrets mounted, everyone active

  ClearScreen();
  DrawFrame();
  const Bitmap withTank = Screen();
  ClearScreen();
  gs.deathTimer = 2;  // a destroyed tank is not drawn
  DrawFrame();
  const Bitmap withoutTank = Screen();

  EXPECT_GT(CountLit(withTank, 0, 480), 480 * 480 * 9 / 10) << "the play field is blank";
  EXPECT_GT(CountLit(withTank, 480, 640), 160 * 480 / 2) << "the HUD panel is blank";

  // Where the two pictures differ is the tank: centred on the play field.
  int minX = 640, maxX = -1, minY = 480, maxY = -1;
  for (int y = 0; y < 480; y++)
    for (int x = 0; x < 480; x++)
      if (withTank.at(x, y) != withoutTank.at(x, y)) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
      }
  ASSERT_GE(maxX, 0) << "no tank drawn";
  EXPECT_NEAR((minX + maxX) / 2.0, 240, 3);
  EXPECT_NEAR((minY + maxY) / 2.0, 240, 3);
  EXPECT_GT(maxX - minX, 20);
  EXPECT_LT(maxX - minX, 64);
  // The stage's enemies reached the radar.
  int red = 0;
  for (int y = 274; y <= 466; y++)
    for (int x = 488; x <= 632; x++) red += (withTank.at(x, y) & 0xFFFFFF) == 0xFF0000 ? 1 : 0;
  EXPECT_GE(red, 5);
}

// The busy scene of every terrain look, as the real renderer blends it:
// bullets, shots and blasts read on each floor (MORVANE_SHOTS keeps them).
TEST_F(PlayFieldTest, BulletsShotsAndBlastsReadOnEveryLook) {
  OpenWindow();
  LoadAssets();
  for (const SceneLook& look : kSceneLooks) {
    SCOPED_TRACE(look.name);
    const ScenePlan plan = BuildScene(look);
    const SceneFrames frames = DrawSceneFrames([this] {
      ClearScreen();
      DrawFrame();
      return Screen();
    });
    KeepShot(frames.all, std::string("window-") + look.name);
    ExpectSceneReads(plan, frames);
  }
}

}  // namespace
}  // namespace window_test
