// The saved files' tests: a fresh folder that is also the save folder, and a
// new game state and replay buffer.
#pragma once
#include "frame/replay.h"
#include "saves/save_folder.h"
#include "temp_dir.h"
#include "world/game_state.h"

class SavesTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    gs = GameState();
    ClearReplay();
  }
  void TearDown() override {
    SetSaveFolder("");
    TempDirTest::TearDown();
  }
};
