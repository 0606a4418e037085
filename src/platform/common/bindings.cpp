/*
 * Holds each action's key and each button action's button as one Bindings value, and turns that
 * value into pad bits. Rebinding goes through SwapBind, so a key or button given to one action is
 * handed back to the action that held it, and no value is bound twice. ActiveKeyBits builds the
 * list every key lookup walks: first the bound actions that have a pad bit, then the extra keys
 * that ExtraActive still lets act. A bound key is therefore found before an extra one, and buttons
 * follow the same rule.
 */
#include "platform/common/bindings.h"

#include "platform/common/button_labels.h"
#include "platform/common/key_names.h"

namespace {

// The PC set-1 codes of the default and extra keys platform.h leaves unnamed.
enum BoundKeyCode {
  kKeyW = 0x11,
  kKeyA = 0x1E,
  kKeyS = 0x1F,
  kKeyD = 0x20,
  kKeyZ = 0x2C,
  kKeyX = 0x2D,
  kKeyC = 0x2E,
  kKeyPad8 = 0x48,
  kKeyPad4 = 0x4B,
  kKeyPad6 = 0x4D,
  kKeyPad2 = 0x50,
  kKeyUp = 0xC8,
  kKeyLeft = 0xCB,
  kKeyRight = 0xCD,
  kKeyDown = 0xD0,
};
// Buttons by PadButtonName's numbers.
enum ButtonNumber { kButtonA = 0, kButtonB = 1 };

constexpr Bindings kDefaults = {{kKeyUp, kKeyDown, kKeyLeft, kKeyRight, kKeyZ, kKeyX, kKeyQ, kKeyP},
                                {kButtonA, kButtonB}};
constexpr int kKeptKeys[] = {kKeyEsc, kKeySpace, kKeyReturn, kKeyPadEnter};
// The pad bit of each action, by action index. The last two actions set no bit, so ActiveKeyBits
// gives their keys no entry.
constexpr int kActionBits[kActionCount] = {kPadUp,   kPadDown,    kPadLeft, kPadRight,
                                           kPadFire, kPadSpecial, 0,        0};

constexpr platform_common::KeyBit kExtraKeys[] = {
    {kKeyPad8, kPadUp}, {kKeyPad2, kPadDown}, {kKeyPad4, kPadLeft}, {kKeyPad6, kPadRight},
    {kKeyC, kPadC},     {kKeyA, kPadA},       {kKeyS, kPadS},       {kKeyD, kPadD},
    {kKeyQ, kPadQ},     {kKeyW, kPadW},
};
// ActiveKeyBits writes at most one entry per action and one per extra key into a kMaxKeyBits
// array, and this bound keeps it inside that array.
static_assert(kActionCount + sizeof kExtraKeys / sizeof kExtraKeys[0] <=
              platform_common::kMaxKeyBits);

bool ValidAction(int action) { return action >= 0 && action < kActionCount; }

// Free, or held by the action that holds it by default.
template <int N>
bool ExtraActive(const int (&bound)[N], const int (&defaults)[N], int key) {
  // SwapBind leaves no key on two actions, so the first match decides. Q is the default of action
  // 6, so while it stays there it keeps kPadQ as well. Rebound to action 4, whose default is Z, it
  // stops being an extra and does action 4 only.
  for (int a = 0; a < N; a++)
    if (bound[a] == key) return defaults[a] == key;
  return true;
}

}  // namespace

int Bindings::button(int action) const {
  return IsButtonAction(action) ? buttons[action - kFirstButtonAction] : -1;
}

bool operator==(const Bindings& a, const Bindings& b) {
  for (int i = 0; i < kActionCount; i++)
    if (a.keys[i] != b.keys[i]) return false;
  for (int i = 0; i < kButtonActionCount; i++)
    if (a.buttons[i] != b.buttons[i]) return false;
  return true;
}

Bindings DefaultBindings() { return kDefaults; }

bool IsButtonAction(int action) {
  return action >= kFirstButtonAction && action < kFirstButtonAction + kButtonActionCount;
}

bool KeptKey(int scanCode) {
  for (int kept : kKeptKeys)
    if (scanCode == kept) return true;
  return false;
}

bool KeyBindable(int scanCode) {
  return *platform_common::KeyNameOf(scanCode) != '\0' && !KeptKey(scanCode);
}

int BindKey(Bindings& bindings, int action, int scanCode) {
  if (!ValidAction(action) || !KeyBindable(scanCode)) return kBindRefused;
  // The returned slot is already an action number, because keys are indexed by action.
  return platform_common::SwapBind(bindings.keys, action, scanCode);
}

int BindButton(Bindings& bindings, int action, int button) {
  if (!IsButtonAction(action) || button < 0 || button >= kButtonCount) return kBindRefused;
  const int gave = platform_common::SwapBind(bindings.buttons, action - kFirstButtonAction, button);
  // Buttons are indexed from the first button action, so the returned slot is shifted back to an
  // action number; -1 passes through unchanged.
  return gave < 0 ? gave : kFirstButtonAction + gave;
}

int KeyPadBits(const Bindings& bindings, int scanCode) {
  platform_common::KeyBit active[platform_common::kMaxKeyBits];
  const int n = platform_common::ActiveKeyBits(bindings, active);
  int bits = 0;
  for (int i = 0; i < n; i++)
    if (active[i].code == scanCode) bits |= active[i].bit;
  return bits;
}

namespace platform_common {

int ActiveKeyBits(const Bindings& bindings, KeyBit (&out)[kMaxKeyBits]) {
  int n = 0;
  for (int a = 0; a < kActionCount; a++)
    if (kActionBits[a]) out[n++] = {bindings.keys[a], kActionBits[a]};
  for (const KeyBit& e : kExtraKeys)
    if (ExtraActive(bindings.keys, kDefaults.keys, e.code)) out[n++] = e;
  return n;
}

int PadBitsFromButtons(const Bindings& bindings, const bool (&held)[kButtonCount]) {
  int bits = 0;
  for (int i = 0; i < kButtonActionCount; i++)
    if (held[bindings.buttons[i]]) bits |= kActionBits[kFirstButtonAction + i];
  // Buttons past the button actions act as extras: button b sets the bit b places above kPadFire,
  // unless a button action has taken it. With defaults {0, 1}, binding the first button action to
  // button 2 makes button 2 do that action only.
  for (int b = kButtonActionCount; b < kButtonCount; b++)
    if (held[b] && ExtraActive(bindings.buttons, kDefaults.buttons, b)) bits |= kPadFire << b;
  return bits;
}

int FirstKeyFor(const Bindings& bindings, int padBit) {
  KeyBit active[kMaxKeyBits];
  const int n = ActiveKeyBits(bindings, active);
  // The list puts bound actions before extras, so an action's own key is returned before a keypad
  // or letter extra that sets the same bit.
  for (int i = 0; i < n; i++)
    if (active[i].bit == padBit) return active[i].code;
  return 0;
}

int FirstButtonFor(const Bindings& bindings, int padBit) {
  for (int i = 0; i < kButtonActionCount; i++)
    if (kActionBits[kFirstButtonAction + i] == padBit) return bindings.buttons[i];
  for (int b = kButtonActionCount; b < kButtonCount; b++)
    if (padBit == (kPadFire << b) && ExtraActive(bindings.buttons, kDefaults.buttons, b)) return b;
  return -1;
}

}  // namespace platform_common

const char* PadButtonName(int button) {
  return button >= 0 && button < kButtonCount ? platform_common::kButtonNames[button] : "";
}
