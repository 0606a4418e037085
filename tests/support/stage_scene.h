// A busy play-field frame on each look of the terrain: the stage's floors and
// tops, enemies, a ring of every enemy bullet kind (some over the hulls), the
// tank's shots, explosions and a grenade's blast. Used headless and in the
// real window to see that the sprites read on every floor.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "actors/fixed_math.h"
#include "actors/spawners.h"
#include "enemies/passes.h"
#include "platform/common/bmp.h"
#include "player/player.h"
#include "player/shot_table.h"
#include "run/game_objects.h"
#include "run/stage_setup.h"
#include "world/actor_lists.h"
#include "world/game_state.h"
#include "world/terrain.h"

struct SceneLook {
  const char* name;
  int32_t stage;
  int32_t x, y;  // world pixels at the play field's centre
};

// Centres where nothing of interest passes under a roof.
inline constexpr SceneLook kSceneLooks[] = {
    {"grassland", 2, 690, 1140}, {"industry", 4, 720, 1170}, {"desert", 7, 870, 810},
    {"snow", 10, 750, 1560},     {"ice", 10, 450, 1050},     {"fortress", 13, 750, 630},
};

// Where the scene puts things, in screen pixels, for the checks.
struct ScenePoint {
  int x, y;
  int reach;  // half the picture's size
};
struct ScenePlan {
  std::vector<ScenePoint> bullets, shots, blasts;
};

// Builds the scene; the pictures must be loaded already.
inline ScenePlan BuildScene(const SceneLook& look) {
  ResetGameState();
  gs.stage = look.stage;
  gs.energy = 3000;
  gs.worldWidth = kWorldWidth;
  gs.worldHeight = kWorldHeight;
  gs.stageFrame = 1;
  BuildStageTerrain(look.stage);
  player.rec.lives() = 3;
  player.rec.hitW = player.rec.hitH = kTankHitSize;
  player.rec.hullAngle() = player.rec.turretAngle() = player.rec.angle = 768;
  player.rec.x = look.x * kFixed10;
  player.rec.y = look.y * kFixed10;
  gs.cameraX = player.rec.x - kCameraToTank;
  gs.cameraY = player.rec.y - kCameraToTank;

  // A rust, an olive and a tan hull round the tank, each with a bullet on it.
  const int32_t kinds[3] = {2, 3, 8}, hullX[3] = {-150, 130, -120}, hullY[3] = {-140, -150, 120};
  for (int i = 0; i < 3; i++)
    SpawnEnemy(kinds[i], &enemyList, (look.x + hullX[i]) * kFixed10, (look.y + hullY[i]) * kFixed10,
               256 * i, 0, 0);
  UpdateEnemies();
  UpdateTurrets();

  ScenePlan plan;
  // Kinds 5 and 6 fly with their large pictures from frame 1 on.
  auto bullet = [&plan, &look](int32_t sx, int32_t sy, int32_t type, int32_t frame) {
    CharaNode* b = new CharaNode{};
    b->state = kStateActive;
    b->type = type;
    b->frame = frame;
    b->x = (look.x - 240 + sx) * kFixed10;
    b->y = (look.y - 240 + sy) * kFixed10;
    b->angle = 100 * type;
    bulletList.Append(b);
    plan.bullets.push_back({sx, sy, (type == 5 || type == 6) && frame > 0 ? 15 : 8});
  };
  for (int t = 0; t < 8; t++) {
    const int32_t a = 128 * t + 64;
    bullet(240 + CosTable[a] * 75 / 128, 240 + SinTable[a] * 75 / 128, t, 1 + t % 4);
  }
  for (int i = 0; i < 3; i++) bullet(240 + hullX[i] + 6, 240 + hullY[i] + 4, i, 2);

  // The tank's two guns firing ahead.
  for (int i = 0; i < 2; i++) {
    shots.state[i] = kShotFlying;
    shots.type[i] = 0;
    shots.frame[i] = 2 + i;
    shots.angle[i] = 768;
    shots.x[i] = player.rec.x + (i ? 8 : -8) * kFixed10;
    shots.y[i] = player.rec.y - (40 + 30 * i) * kFixed10;
    plan.shots.push_back({240 + (i ? 8 : -8), 240 - (40 + 30 * i), 8});
  }

  // An enemy's last bursts, one at its flash and one spreading out.
  const int32_t blastX[2] = {150, 150}, blastY[2] = {-30, 110};
  for (int i = 0; i < 2; i++) {
    const int32_t x = (look.x + blastX[i]) * kFixed10, y = (look.y + blastY[i]) * kFixed10;
    SpawnExplosion(&effectList, x, y, 16, 10, 0, 0, 8);
    SpawnExplosion(&effectList, x, y, 8, 5, 0, 0, 8);
    plan.blasts.push_back({240 + blastX[i], 240 + blastY[i], 40});
    for (int f = 0; f < (i == 0 ? 14 : 7); f++) UpdateExplosions();
  }
  // A grenade's blast, early in its growth.
  CharaNode* g = new CharaNode{};
  g->state = kStateActive;
  g->type = 2;
  g->blastStep() = 6;
  g->frame = 1;
  g->x = (look.x - 160) * kFixed10;
  g->y = (look.y + 10) * kFixed10;
  grenadeList.Append(g);
  plan.blasts.push_back({240 - 160, 240 + 10, 32});
  return plan;
}

// The scene drawn four times: whole, without the tank's shots, without the
// bullets as well, and bare of blasts too. What a list drew is where a frame
// differs from the next.
struct SceneFrames {
  Bitmap all, noShots, noBullets, bare;
};

template <class Draw>
SceneFrames DrawSceneFrames(Draw draw) {
  SceneFrames f;
  f.all = draw();
  ResetShots(kShotEntries);
  f.noShots = draw();
  bulletList.Clear();
  f.noBullets = draw();
  effectList.Clear();
  grenadeList.Clear();
  f.bare = draw();
  return f;
}

inline int SceneChannel(uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xFF); }
inline int SceneLuminance(uint32_t c) {
  return (2 * SceneChannel(c, 16) + 7 * SceneChannel(c, 8) + SceneChannel(c, 0)) / 10;
}

// Pixels round a point where two frames differ in brightness by `by` or more.
inline int ContrastingPixels(const Bitmap& a, const Bitmap& b, const ScenePoint& p, int by) {
  int n = 0;
  for (int y = p.y - p.reach; y <= p.y + p.reach; y++)
    for (int x = p.x - p.reach; x <= p.x + p.reach; x++)
      if (x >= 0 && y >= 0 && x < 480 && y < 480)
        n += std::abs(SceneLuminance(a.at(x, y)) - SceneLuminance(b.at(x, y))) >= by;
  return n;
}

// A bullet needs a good number of pixels much lighter or darker than the
// ground or hull under it; a shot, drawn additively, a good number lighter;
// a blast must change a wide patch of ground without burning it white.
inline void ExpectSceneReads(const ScenePlan& plan, const SceneFrames& f) {
  for (const ScenePoint& b : plan.bullets)
    EXPECT_GE(ContrastingPixels(f.noShots, f.noBullets, b, 64), 40)
        << "bullet at " << b.x << "," << b.y;
  for (const ScenePoint& s : plan.shots)
    EXPECT_GE(ContrastingPixels(f.all, f.noShots, s, 48), 40) << "shot at " << s.x << "," << s.y;
  for (const ScenePoint& e : plan.blasts) {
    int changed = 0, white = 0;
    for (int y = e.y - e.reach; y <= e.y + e.reach; y++)
      for (int x = e.x - e.reach; x <= e.x + e.reach; x++) {
        const uint32_t with = f.noBullets.at(x, y), without = f.bare.at(x, y);
        int d = 0;
        for (int shift = 0; shift <= 16; shift += 8)
          d += std::abs(SceneChannel(with, shift) - SceneChannel(without, shift));
        if (d < 48) continue;
        changed++;
        white +=
            std::min({SceneChannel(with, 0), SceneChannel(with, 8), SceneChannel(with, 16)}) >= 230;
      }
    EXPECT_GE(changed, 600) << "blast at " << e.x << "," << e.y << " hardly shows";
    EXPECT_LE(white, changed / 10) << "blast at " << e.x << "," << e.y << " burns white";
  }
}
