// Wall time of every frame across the game's music changes, in the real window
// with the game's own data: the title, stage 1, stage 7 and the title again.
// Each change reloads the sound bank and starts another piece; the frame that
// makes it must not stall the picture.
#include <SDL_mixer.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "assets/assets.h"
#include "assets/sprites.h"
#include "enemies/passes.h"
#include "frame/frame.h"
#include "platform/platform.h"
#include "render/draw_frame.h"
#include "run/stage_setup.h"
#include "window_fixture.h"
#include "world/actor_lists.h"
#include "world/fixed10.h"
#include "world/game_state.h"
#include "world/terrain.h"

namespace window_test {
namespace {

class MusicChangeTest : public GameDataTest {};

struct Scene {
  const char* name;
  int music;
  int stage;  // 0: the title
};

// What the stage set-up does besides the music: the new enemies and terrain.
void SetUpStage(int stage) {
  enemyList.Clear();
  turretList.Clear();
  bulletList.Clear();
  terrain.Clear();
  gs.stage = stage;
  gs.energy = kFullEnergy;
  gs.worldWidth = 1440;
  gs.worldHeight = 1920;
  PlaceStageEnemies(stage);
  BuildStageTerrain(stage);
  player.rec.lives() = 3;
  player.rec.hitW = player.rec.hitH = 4;
  player.rec.x = StageStart[stage - 1].x * kFixed10;
  player.rec.y = StageStart[stage - 1].y * kFixed10;
  gs.cameraX = player.rec.x - 240 * kFixed10;
  gs.cameraY = player.rec.y - 240 * kFixed10;
}

void DrawScene(const Scene& scene) {
  if (scene.stage == 0) {
    DrawImageRotated(320, 240, 1.0, 0.0, titleBackground, 1, 0);
    DrawImageRotated(320, 147, 1.0, 0.0, titleLogo, 1, 0);
    return;
  }
  UpdateEnemies();
  UpdateTurrets();
  DrawFrame();
}

TEST_F(MusicChangeTest, FramesAcrossMusicChangesStayShort) {
  StartUpGame();
  ASSERT_NE(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "the mixer did not open";
  const Scene scenes[] = {
      {"title", 0, 0}, {"stage 1", 1, 1}, {"stage 7", 2, 7}, {"title again", 0, 0}};
  constexpr int kFramesPerScene = 60;
  using Clock = std::chrono::steady_clock;

  EndFrame();
  Clock::time_point last = Clock::now();
  double longest = 0;
  std::string where;
  for (const Scene& scene : scenes) {
    double sceneLongest = 0;
    int sceneLongestFrame = 0;
    for (int frame = 0; frame < kFramesPerScene; frame++) {
      // The change happens inside the scene's first frame, as in the game.
      if (frame == 0) {
        if (scene.stage > 0) SetUpStage(scene.stage);
        SelectMusic(scene.music);
      }
      DrawScene(scene);
      EndFrame();
      const Clock::time_point now = Clock::now();
      const double ms = std::chrono::duration<double, std::milli>(now - last).count();
      last = now;
      if (ms > sceneLongest) {
        sceneLongest = ms;
        sceneLongestFrame = frame;
      }
    }
    std::printf("%-12s longest frame %6.1f ms (frame %d of the scene)\n", scene.name, sceneLongest,
                sceneLongestFrame);
    if (sceneLongest > longest) {
      longest = sceneLongest;
      where = std::string(scene.name) + ", frame " + std::to_string(sceneLongestFrame);
    }
    EXPECT_EQ(gs.currentMusic, scene.music);
  }
  std::printf("longest frame overall: %.1f ms, in %s\n", longest, where.c_str());
  RecordProperty("longest_frame_ms", static_cast<int>(longest));
  RecordProperty("longest_frame_at", where);

  // The last piece plays once its load is done.
  for (int i = 0; i < 300 && !Mix_PlayingMusic(); i++) EndFrame();
  EXPECT_TRUE(Mix_PlayingMusic());
  // Only a stall far beyond any loaded machine's hiccup fails here.
  EXPECT_LT(longest, 2000);
}

}  // namespace
}  // namespace window_test
