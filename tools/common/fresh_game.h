// The state of a newly started program on the headless kit: the game's state
// as ResetGameState leaves it, no pictures or sounds loaded, the clock at 0,
// the data and save folders at their defaults.
#pragma once

void ResetGame();
// ResetGame for tools that play runs: no saved file is written and the frame
// end never waits.
void FreshGame();
