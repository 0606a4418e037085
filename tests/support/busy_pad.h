// A busy player for whole runs: a new direction every 40 frames, firing most
// of the time, now and then charging the bomb. It meets the enemies, hits
// them and is hit.
#pragma once
#include <cstdint>

#include "platform/platform.h"

inline int BusyPad(int32_t frame) {
  const int directions[] = {kPadUp, kPadLeft | kPadUp, kPadRight, 0, kPadDown, kPadLeft};
  const int32_t phase = frame / 40;
  return directions[phase % 6] | (phase % 5 != 4 ? kPadFire : 0) |
         (phase % 7 == 3 ? kPadSpecial : 0);
}
