#include "world/game_state.h"

#include "platform/platform.h"
#include "world/actor_lists.h"

void AddScore(int32_t points) {
  gs.score += points;
  gs.extendPoints += points;
  if (gs.extendPoints >= 1500000) {
    player.rec.lives() += 1;
    PlaySound(gs.sndExt, 1, 1);
    gs.extendPoints -= 1500000;
  }
}
