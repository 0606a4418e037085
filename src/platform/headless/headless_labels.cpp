// Key names as SDL gives them for a US layout, so tests see real labels.
#include "platform/common/bindings.h"
#include "platform/common/button_labels.h"
#include "platform/common/key_names.h"
#include "platform/platform.h"

const char* ScanCodeName(int scanCode) { return platform_common::KeyNameOf(scanCode); }
int ScanCodeNamed(const char* name) { return platform_common::KeyCodeNamed(name); }

// A US layout prints on each key what SDL names the key.
const char* KeyLabel(int padBit) {
  return ScanCodeName(platform_common::FirstKeyFor(BindingsInUse(), padBit));
}
const char* ScanCodeLabel(int scanCode) { return ScanCodeName(scanCode); }
const char* ButtonLabel(int padBit) { return platform_common::ButtonName(padBit); }
