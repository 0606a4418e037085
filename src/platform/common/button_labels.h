// The game controller's names for what is bound to each pad bit, the same in
// every backend so that tests read what players see.
#pragma once
#include "platform/common/bindings.h"
#include "platform/platform.h"

namespace platform_common {

// Fire, the bomb key and five of the other keys, in bit order from kPadFire,
// unless rebound.
inline constexpr const char* kButtonNames[kButtonCount] = {"A", "B", "X", "Y", "LB", "RB", "Back"};

inline const char* ButtonName(int padBit) {
  switch (padBit) {
    case kPadUp: return "D-pad up";
    case kPadDown: return "D-pad down";
    case kPadLeft: return "D-pad left";
    case kPadRight: return "D-pad right";
    default: break;
  }
  const int button = FirstButtonFor(BindingsInUse(), padBit);
  return button >= 0 ? kButtonNames[button] : "";
}

}  // namespace platform_common
