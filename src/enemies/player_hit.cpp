#include "enemies/player_hit.h"

#include "actors/spawners.h"
#include "actors/world.h"
#include "platform/platform.h"
#include "run/death.h"
#include "run/game_state.h"

void DestroyTank(cChara* effects) {
  LoseTank();
  PlaySound(gs.sndBak1, 1, 1);
  SpawnExplosion(effects, player.rec.x, player.rec.y, 16, 12, 0, 0, 8);
  SpawnExplosion(effects, player.rec.x, player.rec.y, 8, 6, 0, 0, 8);
}
