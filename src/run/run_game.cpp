#include "run/run_game.h"

void RunGame() {}
