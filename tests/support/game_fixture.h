// A fresh game for each test: the state a newly started program has, the
// headless kit, and a temporary working folder.
#pragma once
#include <functional>

#include "actors/fixed_math.h"
#include "actors/random.h"
#include "common/fresh_game.h"
#include "enemies/controllers.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "player/shot_table.h"
#include "saves/saved_files.h"
#include "temp_dir.h"
#include "world/actor_lists.h"
#include "world/game_state.h"
#include "world/terrain.h"

inline void ResetGlobals() { ResetGame(); }

class GameTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    ResetGlobals();
  }
  void TearDown() override {
    ResetGlobals();
    TempDirTest::TearDown();
  }
  // Calls `each` after every shown frame with the number shown so far; holds
  // Esc after `limit` frames so that no test can run forever.
  static void EveryFrame(const std::function<void(long)>& each, long limit = 100000) {
    headless::OnFlip([each, limit](long flips) {
      if (each) each(flips);
      if (flips >= limit) headless::SetKey(kKeyEsc, true);
    });
  }
  // How often the sound `handle` was played.
  static int Plays(int32_t handle) {
    int n = 0;
    for (const auto& call : headless::SoundLog()) n += call.handle == handle ? 1 : 0;
    return n;
  }
};
