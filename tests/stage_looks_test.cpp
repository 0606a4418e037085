// Sprites against the terrain they fly over, drawn with the generated
// pictures: bullets, shots and explosions must read on every floor, on the
// hulls and on each other's ground, as the headless rasteriser draws them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "game_fixture.h"
#include "keep_shot.h"
#include "render/draw_frame.h"
#include "shell/assets.h"
#include "shell/sprites.h"
#include "stage_scene.h"

namespace {

int Channel(uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xFF); }
int Luminance(uint32_t c) { return (2 * Channel(c, 16) + 7 * Channel(c, 8) + Channel(c, 0)) / 10; }

// Pixels round a point where two frames differ in brightness by `by` or more.
int ContrastingPixels(const Bitmap& a, const Bitmap& b, const ScenePoint& p, int by) {
  int n = 0;
  for (int y = p.y - p.reach; y <= p.y + p.reach; y++)
    for (int x = p.x - p.reach; x <= p.x + p.reach; x++)
      if (x >= 0 && y >= 0 && x < 480 && y < 480) n += std::abs(Luminance(a.at(x, y)) - Luminance(b.at(x, y))) >= by;
  return n;
}

class StageLooksTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    headless::EnableRaster(true);
    LoadAssets();
    ASSERT_TRUE(headless::ImageValid(floorTiles[24])) << "no data/ here: run the tests in the build folder";
  }
  // The frame as the player sees it.
  static Bitmap Draw() {
    ClearScreen();
    DrawFrame();
    return headless::BackBuffer();
  }
};

// What a list drew is where the frame differs from the frame drawn without
// it. A bullet needs a good number of pixels much lighter or darker than the
// ground or hull under it; a shot, drawn additively, a good number lighter;
// a blast must change a wide patch of ground without burning it white.
TEST_F(StageLooksTest, BulletsShotsAndBlastsReadOnEveryLook) {
  for (const SceneLook& look : kSceneLooks) {
    SCOPED_TRACE(look.name);
    const ScenePlan plan = BuildScene(look);
    const Bitmap all = Draw();
    KeepShot(all, std::string("headless-") + look.name);
    ResetShots(kShotEntries);
    const Bitmap noShots = Draw();
    bulletList.Clear();
    const Bitmap noBullets = Draw();
    effectList.Clear();
    grenadeList.Clear();
    const Bitmap bare = Draw();
    for (const ScenePoint& b : plan.bullets)
      EXPECT_GE(ContrastingPixels(noShots, noBullets, b, 64), 40) << "bullet at " << b.x << "," << b.y;
    for (const ScenePoint& s : plan.shots)
      EXPECT_GE(ContrastingPixels(all, noShots, s, 48), 40) << "shot at " << s.x << "," << s.y;
    for (const ScenePoint& e : plan.blasts) {
      int changed = 0, white = 0;
      for (int y = e.y - e.reach; y <= e.y + e.reach; y++)
        for (int x = e.x - e.reach; x <= e.x + e.reach; x++) {
          const uint32_t with = noBullets.at(x, y), without = bare.at(x, y);
          int d = 0;
          for (int shift = 0; shift <= 16; shift += 8) d += std::abs(Channel(with, shift) - Channel(without, shift));
          if (d < 48) continue;
          changed++;
          white += std::min({Channel(with, 0), Channel(with, 8), Channel(with, 16)}) >= 230;
        }
      EXPECT_GE(changed, 600) << "blast at " << e.x << "," << e.y << " hardly shows";
      EXPECT_LE(white, changed / 10) << "blast at " << e.x << "," << e.y << " burns white";
    }
  }
}

}  // namespace
