/*
 * Damages enemy e and makes sparks midway between the hit and e (px 10 and e->x 30 give x 20); at
 * below zero hit points e starts dying and scores.
 */
#include "player/hits.h"

#include "actors/fixed_math.h"
#include "actors/spawners.h"
#include "platform/platform.h"
#include "world/actor_lists.h"
#include "world/game_state.h"

void ApplyHit(CharaNode* e, int32_t px, int32_t py, int32_t damage) {
  PlaySound(gs.sndHit, 1, 1);
  e->hp -= damage;
  SpawnSparks(&effectList, (px + e->x) / 2, (py + e->y) / 2);
  // Exactly 0 hit points still lives.
  if (e->hp < 0) {
    PlaySound(gs.sndBak2, 1, 1);
    e->state = kStateDying;
    e->stateCount = 0;
    AddScore(e->scoreValue);
  }
}
