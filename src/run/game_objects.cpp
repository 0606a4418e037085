// The long-lived objects are defined together so that they are built in this
// order and torn down in the reverse one.
#include "run/game_objects.h"

#include "actors/fixed_math.h"
#include "actors/random.h"
#include "enemies/controllers.h"
#include "frame/notice.h"
#include "frame/replay.h"
#include "player/shot_table.h"
#include "world/actor_lists.h"
#include "world/game_state.h"
#include "world/terrain.h"

GameState gs;
ShotTable shots;
cChara player;
cChara enemyList;
cChara turretList;
cChara bulletList;
cChara effectList;
cChara itemList;
cChikei terrain;
cChara grenadeList;

void ResetGameState() {
  gs = GameState();
  ClearReplay();
  for (cChara* list :
       {&player, &enemyList, &turretList, &bulletList, &effectList, &itemList, &grenadeList})
    list->Clear();
  terrain.Clear();
  ResetShots(kShotEntries);
  BuildTrigTables();
  WireControllers();
  SeedRunRandom();
  ClearNotice();
}
