/*
 * LoseTank takes a life, lowers the rank and starts gs.deathTimer at 1. RunDeathSequence then runs
 * once per frame to advance that timer, and once it passes kDeathFrames it either respawns the
 * tank in place or ends the run.
 */
#include "player/death.h"

#include "platform/platform.h"
#include "player/player.h"
#include "player/shot_table.h"
#include "player/tank_weapons.h"
#include "world/actor_lists.h"
#include "world/game_state.h"

void LoseTank() {
  int32_t& lives = player.rec.lives();
  lives -= 1;
  // The rank falls further as lives run low: 3 lives left drops it by 10 and 0 lives by 40, while
  // 4 or more drop it by nothing.
  const int32_t drop = (4 - lives) * 10;
  gs.rank -= drop > 0 ? drop : 0;
  gs.deathTimer = 1;
}

void RunDeathSequence() {
  player.rec.charge() = kRestCharge;
  gs.deathTimer += 1;
  if (gs.deathTimer > kDeathFrames) {
    if (player.rec.lives() > 0) {
      // The tank comes back where it died.
      gs.deathTimer = 0;
      gs.startDelay = kRespawnDelay;
      gs.respawnGrace = kRespawnGrace;
      gs.energy = kFullEnergy;
      bulletList.Clear();
      grenadeList.Clear();
      ResetShots(kShotsInPlay);
      gs.energyOut = 0;
    } else {
      gs.stageExit = 1;
      gs.stage = 0;
      gs.runResult = kRunGameOver;
    }
  } else if (gs.energyOut == 0 && gs.deathTimer == 2) {
    PlaySound(gs.sndBak1, 1, 1);
  }
}
