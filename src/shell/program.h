#pragma once

// Start-up and the scene loop; the program's result. Starts from the game's
// state as ResetGameState leaves it.
int GameMain();
