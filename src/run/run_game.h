#pragma once
#include <cstdint>
#include <functional>

#include "actors/fixed_math.h"

// A run starts with this many tanks, the one in play counted, facing up.
constexpr int32_t kRunLives = 3;
constexpr int32_t kRunStartHeading = kHeadingUp;

// While the fast forward key is held, one frame in this many is drawn and paced; the others
// are played without a picture.
constexpr int32_t kFastForwardCycle = 8;

// One run, from the stage the menu chose until `stage` becomes 0.
void RunGame();

// On (the default), a replayed run is watched in the theatre: played through
// unseen first to find its stage starts and end for the bar and seeks, then
// each frame end asks the watcher's keys. A verifier watches nothing and
// turns it off: the run is played once, straight through, as in play.
void WatchReplays(bool on);

// Tools and tests see the end of every frame of a run, drawn or not. The
// watcher reads the game and may set the kit's input for the next frame; it
// must not change the game itself. An empty function watches nothing.
void WatchRunFrames(std::function<void()> watcher);
