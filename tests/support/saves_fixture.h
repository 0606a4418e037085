// The saved files' tests: a fresh folder that is also the save folder, and a
// new game state.
#pragma once
#include "saves/save_folder.h"
#include "temp_dir.h"
#include "world/game_state.h"

class SavesTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    gs = GameState();
  }
  void TearDown() override {
    SetSaveFolder("");
    TempDirTest::TearDown();
  }
};
