#include "platform/web/web_key_list.h"

#include <emscripten.h>

#include <string>

#include "platform/common/bindings.h"
#include "platform/platform.h"

namespace {

// 0 is no key's code, so the first frame tells the page.
Bindings told = {};

// `text` as a JSON string: a key can be named '"' or '\'.
std::string Quoted(const char* text) {
  std::string out = "\"";
  for (const char* p = text; *p != '\0'; p++) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20) {
      out += ' ';
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

// The names the player's layout prints on the bound keys; the bomb's own key
// first, then the extra keys a run takes for it.
std::string KeyList(const Bindings& bindings) {
  const int fastForward = bindings.keys[kActionFastForward];
  std::string bomb;
  for (int bit = kPadSpecial; bit <= kPadW; bit <<= 1) {
    const char* label = KeyLabel(bit);
    if (*label == '\0') continue;
    bomb += (bomb.empty() ? "" : ",") + Quoted(label);
  }
  const bool fastForwardBombs = (KeyPadBits(bindings, fastForward) & kPadBombBits) != 0;
  return "{\"up\":" + Quoted(KeyLabel(kPadUp)) + ",\"down\":" + Quoted(KeyLabel(kPadDown)) +
         ",\"left\":" + Quoted(KeyLabel(kPadLeft)) + ",\"right\":" + Quoted(KeyLabel(kPadRight)) +
         ",\"fire\":" + Quoted(KeyLabel(kPadFire)) + ",\"bomb\":[" + bomb + "]" +
         ",\"fastForward\":" + Quoted(ScanCodeLabel(fastForward)) +
         ",\"fastForwardBombs\":" + (fastForwardBombs ? "true" : "false") +
         ",\"pause\":" + Quoted(ScanCodeLabel(bindings.keys[kActionPause])) + "}";
}

}  // namespace

namespace sdl_backend {

void TellPageTheKeys() {
  if (told == BindingsInUse()) return;
  told = BindingsInUse();
  const std::string keys = KeyList(told);
  EM_ASM(
      {
        if (Module.onKeys) Module.onKeys(JSON.parse(UTF8ToString($0)));
      },
      keys.c_str());
}

}  // namespace sdl_backend
