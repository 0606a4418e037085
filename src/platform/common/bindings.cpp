#include "platform/common/bindings.h"

#include "platform/common/button_labels.h"
#include "platform/common/key_names.h"

namespace {

constexpr Bindings kDefaults = {{0xC8, 0xD0, 0xCB, 0xCD, 0x2C, 0x2D, 0x10, 0x19}, {0, 1}};
// Esc, Space, Return and keypad Enter: leaving, abandoning a run, choosing.
constexpr int kKeptKeys[] = {0x01, 0x39, 0x1C, 0x9C};
constexpr int kActionBits[kActionCount] = {kPadUp,   kPadDown,    kPadLeft, kPadRight,
                                           kPadFire, kPadSpecial, 0,        0};

constexpr platform_common::KeyBit kExtraKeys[] = {
    {0x48, kPadUp}, {0x50, kPadDown}, {0x4B, kPadLeft}, {0x4D, kPadRight}, {0x2E, kPadC},
    {0x1E, kPadA},  {0x1F, kPadS},    {0x20, kPadD},    {0x10, kPadQ},     {0x11, kPadW},
};
static_assert(kActionCount + sizeof kExtraKeys / sizeof kExtraKeys[0] <=
              platform_common::kMaxKeyBits);

bool ValidAction(int action) { return action >= 0 && action < kActionCount; }

// Free, or held by the action that holds it by default.
template <int N>
bool ExtraActive(const int (&bound)[N], const int (&defaults)[N], int key) {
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
  return platform_common::SwapBind(bindings.keys, action, scanCode);
}

int BindButton(Bindings& bindings, int action, int button) {
  if (!IsButtonAction(action) || button < 0 || button >= kButtonCount) return kBindRefused;
  const int gave = platform_common::SwapBind(bindings.buttons, action - kFirstButtonAction, button);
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
  for (int b = kButtonActionCount; b < kButtonCount; b++)
    if (held[b] && ExtraActive(bindings.buttons, kDefaults.buttons, b)) bits |= kPadFire << b;
  return bits;
}

int FirstKeyFor(const Bindings& bindings, int padBit) {
  KeyBit active[kMaxKeyBits];
  const int n = ActiveKeyBits(bindings, active);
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
