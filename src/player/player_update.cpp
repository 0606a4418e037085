#include "player/player.h"

#include "run/death.h"
#include "run/game_state.h"
#include "shell/frame.h"

void UpdatePlayer() {
  gs.padBits = TakeRunInput();
  if (gs.deathTimer != 0) RunDeathSequence();
  if (gs.deathTimer == 0 && gs.energy != 0) UpdateTank();
}
