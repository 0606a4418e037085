// Rebinding in the kit as a player does it: the rule applied to the value the
// kit is using, and the result handed back whole.
#pragma once
#include "platform/common/bindings.h"
#include "platform/platform.h"

// False, leaving the kit as it was, when the rule refuses.
inline bool RebindKey(int action, int scanCode) {
  Bindings bindings = BindingsInUse();
  if (BindKey(bindings, action, scanCode) == kBindRefused) return false;
  UseBindings(bindings);
  return true;
}
inline bool RebindButton(int action, int button) {
  Bindings bindings = BindingsInUse();
  if (BindButton(bindings, action, button) == kBindRefused) return false;
  UseBindings(bindings);
  return true;
}
