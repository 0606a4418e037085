/*
 * Destroying the tank calls LoseTank, plays the sound and spawns two explosion rings of different
 * sizes where it stood.
 */
#include "enemies/player_hit.h"

#include "actors/spawners.h"
#include "platform/platform.h"
#include "player/death.h"
#include "world/actor_lists.h"
#include "world/game_state.h"

void DestroyTank(cChara* effects) {
  LoseTank();
  PlaySound(gs.sndBak1, 1, 1);
  SpawnExplosion(effects, player.rec.x, player.rec.y, 16, 12, 0, 0, 8);
  SpawnExplosion(effects, player.rec.x, player.rec.y, 8, 6, 0, 0, 8);
}
