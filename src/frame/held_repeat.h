// The one rule for a key held on: it acts on its press, then again after a
// delay and steadily after that. The menus step values with it and the
// replay theatre steps frames.
#pragma once
#include <cstdint>

// A key held on steps again after this many frames, then every
// kRepeatEveryFrames: counted in frames, so a slow or busy machine repeats
// no sooner.
constexpr int32_t kRepeatDelayFrames = 20, kRepeatEveryFrames = 3;

// How long a key has stood held since it stepped on its press.
struct HeldStep {
  int32_t frames = -1;  // -1: not pressed here, so it never repeats
};

// Called once a frame with whether the key was pressed this frame and
// whether it is down: true on the press, then while it stays held after
// kRepeatDelayFrames and every kRepeatEveryFrames after.
bool StepsNow(bool pressed, bool down, HeldStep& held);
