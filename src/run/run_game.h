#pragma once
#include <functional>

// One run, from the stage the menu chose until `stage` becomes 0.
void RunGame();

// Tools and tests see the end of every frame of a run, drawn or not. The
// watcher reads the game and may set the kit's input for the next frame; it
// must not change the game itself. An empty function watches nothing.
void WatchRunFrames(std::function<void()> watcher);
