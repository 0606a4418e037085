/*
 * Turns outside names into strings the font can draw, and names the key bound to an action.
 */
#include "render/screen_label.h"

#include "assets/font_sheet.h"
#include "platform/common/bindings.h"
#include "platform/platform.h"

std::string ScreenLabel(const char* name) {
  std::string out;
  if (name == nullptr) return out;
  for (const char* p = name; *p != '\0'; p++) {
    int c = static_cast<unsigned char>(*p);
    // Only the lead byte of a multibyte character reaches the range test below, so the whole
    // character yields at most one '?'.
    if (c >= 0x80 && c < 0xC0) continue;  // the rest of a UTF-8 character
    if (c >= 'a' && c <= 'z') c += 'A' - 'a';
    // Anything outside the font's glyph range becomes '?'.
    out += c >= kFirstGlyphCode && c <= kLastGlyphCode ? static_cast<char>(c) : '?';
  }
  return out;
}

std::string BoundKeyLabel(int action) {
  return ScreenLabel(ScanCodeLabel(BindingsInUse().keys[action]));
}
