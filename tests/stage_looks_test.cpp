// Sprites against the terrain they fly over, drawn by the headless
// rasteriser with the generated pictures: bullets, shots and blasts must read
// on every floor and on the hulls.
#include <gtest/gtest.h>

#include <string>

#include "assets/assets.h"
#include "assets/sprites.h"
#include "game_fixture.h"
#include "keep_shot.h"
#include "render/draw_frame.h"
#include "stage_scene.h"

namespace {

class StageLooksTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    headless::EnableRaster(true);
    LoadAssets();
    ASSERT_TRUE(headless::ImageValid(floorTiles[24]))
        << "no data/ here: run the tests in the build folder";
  }
};

TEST_F(StageLooksTest, BulletsShotsAndBlastsReadOnEveryLook) {
  for (const SceneLook& look : kSceneLooks) {
    SCOPED_TRACE(look.name);
    const ScenePlan plan = BuildScene(look);
    const SceneFrames frames = DrawSceneFrames([] {
      ClearScreen();
      DrawFrame();
      return headless::BackBuffer();
    });
    KeepShot(frames.all, std::string("headless-") + look.name);
    ExpectSceneReads(plan, frames);
  }
}

}  // namespace
