/*
 * Runs the player each frame: takes the input, plays any death sequence, then updates a tank that
 * is alive and still has energy.
 */
#include "player/player.h"

#include "frame/frame.h"
#include "player/death.h"
#include "world/game_state.h"

void UpdatePlayer() {
  gs.padBits = TakeRunInput();
  if (gs.deathTimer != 0) RunDeathSequence();
  if (gs.deathTimer == 0 && gs.energy != 0) UpdateTank();
}
