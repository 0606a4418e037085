#include "common/fresh_game.h"

#include "actors/fixed_math.h"
#include "actors/random.h"
#include "world/actor_lists.h"
#include "enemies/controllers.h"
#include "platform/headless/headless.h"
#include "player/shot_table.h"
#include "world/game_state.h"
#include "world/terrain.h"
#include "assets/game_folders.h"
#include "frame/frame.h"

void ResetGame() {
  headless::Reset();
  gs = GameState();
  for (cChara* list : {&player, &enemyList, &turretList, &bulletList, &effectList, &itemList,
                       &grenadeList})
    list->Clear();
  terrain.Clear();
  ResetShots(kShotEntries);
  BuildTrigTables();
  WireControllers();
  SeedRandom(1);
  SetDataFolder("data");
  SetSaveFolder("");
}

void FreshGame() {
  ResetGame();
  // Every clock read is a whole frame later: the frame end never waits.
  headless::SetClock(0, kFrameMs);
  KeepNoSaves();
}
