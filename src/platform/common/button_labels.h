// The game controller's names for what is bound to each pad bit, the same in
// every backend so that tests read what players see.
#pragma once
#include "platform/platform.h"

namespace platform_common {

// Fire, the bomb key and five of the other keys, in bit order from kPadFire.
inline constexpr const char* kButtonNames[7] = {"A", "B", "X", "Y", "LB", "RB", "Back"};

inline const char* ButtonName(int padBit) {
  switch (padBit) {
    case kPadUp: return "D-pad up";
    case kPadDown: return "D-pad down";
    case kPadLeft: return "D-pad left";
    case kPadRight: return "D-pad right";
    default: break;
  }
  for (int i = 0; i < 7; i++)
    if (padBit == (kPadFire << i)) return kButtonNames[i];
  return "";
}

}  // namespace platform_common
