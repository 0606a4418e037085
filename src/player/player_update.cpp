#include "player/player.h"

#include "player/death.h"
#include "world/game_state.h"
#include "frame/frame.h"

void UpdatePlayer() {
  gs.padBits = TakeRunInput();
  if (gs.deathTimer != 0) RunDeathSequence();
  if (gs.deathTimer == 0 && gs.energy != 0) UpdateTank();
}
