// Key names as SDL gives them for a US layout, so tests see real labels.
#include "platform/common/button_labels.h"
#include "platform/platform.h"

namespace {

struct Named {
  int code;
  const char* name;
};

const Named kPadKeyNames[] = {
    {kPadDown, "Down"}, {kPadLeft, "Left"}, {kPadRight, "Right"}, {kPadUp, "Up"},
    {kPadFire, "Z"},    {kPadSpecial, "X"}, {kPadC, "C"},         {kPadA, "A"},
    {kPadS, "S"},       {kPadD, "D"},       {kPadQ, "Q"},         {kPadW, "W"},
};

const Named kScanCodeNames[] = {
    {kKeyEsc, "Escape"},  {kKeyQ, "Q"},           {kKeyP, "P"},
    {kKeySpace, "Space"}, {kKeyReturn, "Return"}, {kKeyPadEnter, "Keypad Enter"},
};

template <int N>
const char* Find(const Named (&table)[N], int code) {
  for (const Named& n : table)
    if (n.code == code) return n.name;
  return "";
}

}  // namespace

const char* KeyLabel(int padBit) { return Find(kPadKeyNames, padBit); }
const char* ScanCodeLabel(int scanCode) { return Find(kScanCodeNames, scanCode); }
const char* ButtonLabel(int padBit) { return platform_common::ButtonName(padBit); }
