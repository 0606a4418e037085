#pragma once

// One run, from the stage the menu chose until `stage` becomes 0.
void RunGame();
