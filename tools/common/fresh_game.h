// The state of a newly started program on the headless kit: every global of
// the game as at start-up, no pictures or sounds loaded, the clock at 0.
#pragma once

void ResetGame();
// ResetGame for tools that play runs: no saved file is written and the frame
// end never waits.
void FreshGame();
