#include "platform/common/bindings.h"

#include "platform/common/button_labels.h"
#include "platform/common/key_names.h"

namespace {

struct Bindings {
  int keys[kActionCount];
  int buttons[kButtonActionCount];
};
constexpr Bindings kDefaults = {{0xC8, 0xD0, 0xCB, 0xCD, 0x2C, 0x2D, 0x10, 0x19}, {0, 1}};
constexpr const int (&kDefaultKeys)[kActionCount] = kDefaults.keys;
constexpr const int (&kDefaultButtons)[kButtonActionCount] = kDefaults.buttons;
// Esc, Space, Return and keypad Enter: leaving, abandoning a run, choosing.
constexpr int kKeptKeys[] = {0x01, 0x39, 0x1C, 0x9C};
constexpr int kActionBits[kActionCount] = {kPadUp,   kPadDown,    kPadLeft, kPadRight,
                                           kPadFire, kPadSpecial, 0,        0};

struct Extra {
  int code;
  int bit;
};
constexpr Extra kExtraKeys[] = {
    {0x48, kPadUp}, {0x50, kPadDown}, {0x4B, kPadLeft}, {0x4D, kPadRight}, {0x2E, kPadC},
    {0x1E, kPadA},  {0x1F, kPadS},    {0x20, kPadD},    {0x10, kPadQ},     {0x11, kPadW},
};

Bindings bound = kDefaults;
int (&keys)[kActionCount] = bound.keys;
int (&buttons)[kButtonActionCount] = bound.buttons;

bool ValidAction(int action) { return action >= 0 && action < kActionCount; }
bool ButtonAction(int action) {
  return action >= kFirstButtonAction && action < kFirstButtonAction + kButtonActionCount;
}

// Free, or held by the action that holds it by default.
template <int N>
bool ExtraActive(const int (&bound)[N], const int (&defaults)[N], int key) {
  for (int a = 0; a < N; a++)
    if (bound[a] == key) return defaults[a] == key;
  return true;
}

}  // namespace

namespace platform_common {

int ActiveKeyBits(KeyBit (&out)[kMaxKeyBits]) {
  int n = 0;
  for (int a = 0; a < kActionCount; a++)
    if (kActionBits[a]) out[n++] = {keys[a], kActionBits[a]};
  for (const Extra& e : kExtraKeys)
    if (ExtraActive(keys, kDefaultKeys, e.code)) out[n++] = {e.code, e.bit};
  return n;
}

int PadBitsFromButtons(const bool (&held)[kButtonCount]) {
  int bits = 0;
  for (int i = 0; i < kButtonActionCount; i++)
    if (held[buttons[i]]) bits |= kActionBits[kFirstButtonAction + i];
  for (int b = kButtonActionCount; b < kButtonCount; b++)
    if (held[b] && ExtraActive(buttons, kDefaultButtons, b)) bits |= kPadFire << b;
  return bits;
}

int FirstKeyFor(int padBit) {
  KeyBit active[kMaxKeyBits];
  const int n = ActiveKeyBits(active);
  for (int i = 0; i < n; i++)
    if (active[i].bit == padBit) return active[i].code;
  return 0;
}

int FirstButtonFor(int padBit) {
  for (int i = 0; i < kButtonActionCount; i++)
    if (kActionBits[kFirstButtonAction + i] == padBit) return buttons[i];
  for (int b = kButtonActionCount; b < kButtonCount; b++)
    if (padBit == (kPadFire << b) && ExtraActive(buttons, kDefaultButtons, b)) return b;
  return -1;
}

}  // namespace platform_common

int KeptKey(int scanCode) {
  for (int kept : kKeptKeys)
    if (scanCode == kept) return 1;
  return 0;
}

int BindKey(int action, int scanCode) {
  if (!ValidAction(action) || !*platform_common::KeyNameOf(scanCode) || KeptKey(scanCode))
    return -1;
  platform_common::SwapBind(keys, action, scanCode);
  return 0;
}

int BoundKey(int action) { return ValidAction(action) ? keys[action] : 0; }

int KeyPadBits(int scanCode) {
  platform_common::KeyBit active[platform_common::kMaxKeyBits];
  const int n = platform_common::ActiveKeyBits(active);
  int bits = 0;
  for (int i = 0; i < n; i++)
    if (active[i].code == scanCode) bits |= active[i].bit;
  return bits;
}
int DefaultKey(int action) { return ValidAction(action) ? kDefaultKeys[action] : 0; }

int BindButton(int action, int button) {
  if (!ButtonAction(action) || button < 0 || button >= kButtonCount) return -1;
  platform_common::SwapBind(buttons, action - kFirstButtonAction, button);
  return 0;
}

int BoundButton(int action) {
  return ButtonAction(action) ? buttons[action - kFirstButtonAction] : -1;
}
int DefaultButton(int action) {
  return ButtonAction(action) ? kDefaultButtons[action - kFirstButtonAction] : -1;
}

const char* PadButtonName(int button) {
  return button >= 0 && button < kButtonCount ? platform_common::kButtonNames[button] : "";
}

void ResetBindings() { bound = kDefaults; }
