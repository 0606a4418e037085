#include "frame/held_repeat.h"

bool StepsNow(bool pressed, bool down, HeldStep& held) {
  if (pressed) {
    held.frames = 0;
    return true;
  }
  if (!down || held.frames < 0) {
    held.frames = -1;
    return false;
  }
  held.frames += 1;
  const int32_t sinceDelay = held.frames - kRepeatDelayFrames;
  if (sinceDelay < 0) return false;
  // Kept small, so no hold is long enough to wrap the count.
  held.frames = kRepeatDelayFrames + sinceDelay % kRepeatEveryFrames;
  return sinceDelay % kRepeatEveryFrames == 0;
}
