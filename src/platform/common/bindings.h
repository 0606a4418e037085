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

// The rebinding rule, over any table of bindings (the kit's, a settings
// file's): `slot` takes `value` and the slot that held it takes `slot`'s old
// one, so no value is bound twice. Returns that slot, -1 when none held it.
template <int N>
int SwapBind(int (&bound)[N], int slot, int value) {
  int gave = -1;
  for (int other = 0; other < N; other++)
    if (other != slot && bound[other] == value) {
      bound[other] = bound[slot];
      gave = other;
    }
  bound[slot] = value;
  return gave;
}

}  // namespace platform_common
