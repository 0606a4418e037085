/*
 * Adds points to the run's score and an extend counter; reaching kExtraTankPoints grants one tank
 * and subtracts that amount.
 */
#include "world/game_state.h"

#include "platform/platform.h"
#include "world/actor_lists.h"

void AddScore(int32_t points) {
  gs.score += points;
  gs.extendPoints += points;
  if (gs.extendPoints >= kExtraTankPoints) {
    player.rec.lives() += 1;
    PlaySound(gs.sndExt, 1, 1);
    gs.extendPoints -= kExtraTankPoints;
  }
}
