// The key of each action and the button of each button action, as one plain
// value, and the rules on it. The settings own the value (the file and the
// options page change it only through these rules); the kit is handed it
// whole (UseBindings, platform.h) and reads keys and buttons through it.
#pragma once
#include "platform/platform.h"

struct Bindings {
  int keys[kActionCount];           // PC set-1 scan codes, by Action
  int buttons[kButtonActionCount];  // fire's and bomb's, as PadButtonName numbers them

  // The button bound to `action`, -1 for an action no button does.
  int button(int action) const;
};
bool operator==(const Bindings& a, const Bindings& b);
inline bool operator!=(const Bindings& a, const Bindings& b) { return !(a == b); }

// Up, Down, Left, Right, Z, X, Q, P; buttons A and B.
Bindings DefaultBindings();

bool IsButtonAction(int action);  // fire and bomb
// Esc, Space, Return and keypad Enter: leaving, abandoning a run, choosing.
bool KeptKey(int scanCode);
// A key with a name that the game does not keep for itself.
bool KeyBindable(int scanCode);

// What the rebinding rules return when they change nothing: no such action,
// a key that is not KeyBindable, no such button.
constexpr int kBindRefused = -2;
// `action` takes the key, and the action that held it takes `action`'s old
// one, so every action keeps a key and no key does two. Returns that other
// action, -1 when none held the key.
int BindKey(Bindings& bindings, int action, int scanCode);
// Likewise for a button, between the button actions.
int BindButton(Bindings& bindings, int action, int button);

// The pad bits a key sets under `bindings`: an action's, or an extra key's
// own (see ActiveKeyBits).
int KeyPadBits(const Bindings& bindings, int scanCode);

namespace platform_common {

struct KeyBit {
  int code;  // PC set-1 scan code
  int bit;
};
constexpr int kMaxKeyBits = kActionCount + 10;

// The keys that set a pad bit: each bound action's, then the designed extra
// keys (keypad arrows; C, A, S, D, Q, W). An extra key keeps its own bit
// unless the player bound it to an action it does not do by default; then it
// does that action only. Returns how many were written.
int ActiveKeyBits(const Bindings& bindings, KeyBit (&out)[kMaxKeyBits]);
// Pad bits from held buttons, indexed as PadButtonName names them; the extra
// buttons give way to a binding as extra keys do.
int PadBitsFromButtons(const Bindings& bindings, const bool (&held)[kButtonCount]);

// The first key setting a pad bit, 0 for none; the first button, -1 for none.
int FirstKeyFor(const Bindings& bindings, int padBit);
int FirstButtonFor(const Bindings& bindings, int padBit);

// The swap under BindKey and BindButton, over one table: `slot` takes
// `value` and the slot that held it takes `slot`'s old one. Returns that
// slot, -1 when none held it.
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
