// Which keys and buttons set which pad bits, shared by both backends so that
// tests drive the very rules players meet. The binding calls themselves are
// the kit's (platform.h); these are what the backends read back.
#pragma once
#include "platform/platform.h"

namespace platform_common {

struct KeyBit {
  int code;  // PC set-1 scan code
  int bit;
};
constexpr int kMaxKeyBits = kActionCount + 10;

// The keys that set a pad bit now: each bound action's, then the designed
// extra keys (keypad arrows; C, A, S, D, Q, W). An extra key keeps its own
// bit unless the player bound it to an action it does not do by default;
// then it does that action only. Returns how many were written.
int ActiveKeyBits(KeyBit (&out)[kMaxKeyBits]);
// Pad bits from held buttons, indexed as PadButtonName names them; the extra
// buttons give way to a binding as extra keys do.
int PadBitsFromButtons(const bool (&held)[kButtonCount]);

// The first key setting a pad bit, 0 for none; the first button, -1 for none.
int FirstKeyFor(int padBit);
int FirstButtonFor(int padBit);

}  // namespace platform_common
