// Saves are written off the game's thread, so that no frame waits for the
// disk: each is handed over as a job holding copies of what it writes, and
// one worker runs the jobs in the order they came. The worker lives only
// while jobs wait, so an idle game holds no thread of its own for it.
// Without threads (the browser build, MORVANE_NO_THREADS) each job runs at
// once on the caller's thread.
#pragma once
#include <functional>

using SaveJob = std::function<void()>;

// Runs `job` after every job handed over before it.
void HandOverSave(SaveJob job);
// Returns once every job handed over has run: what they wrote, or failed to
// write, is then on the disk and said. Anything that reads saved files, and
// the program before it ends, waits here first.
void WaitForSaves();
