#include "render/text.h"

#include "platform/platform.h"
#include "assets/sprites.h"

namespace {

void DrawGlyphs(int x, int y, const char* text, const int* glyphs) {
  if (text == nullptr) return;
  for (int i = 0; text[i] != '\0'; i++) {
    // Bytes 128..255 read as negative codes and fall back to glyph 0.
    int g = static_cast<signed char>(text[i]);  // NOLINT(bugprone-signed-char-misuse)
    if (g < 0) g = 0;
    DrawImageRotated(x + 12 * i + 6, y + 6, 1.0, 0.0, glyphs[g], 1, 0);
  }
}

}  // namespace

void DrawText(int x, int y, const char* text) { DrawGlyphs(x, y, text, fontGlyphs); }

void DrawText2(int x, int y, const char* text) { DrawGlyphs(x, y, text, font2Glyphs); }

void DrawNumber(int x, int y, int32_t value, int last) {
  int32_t digits = 1;
  for (int32_t rest = value / 10; rest != 0; rest /= 10) digits++;
  for (int j = 0; j <= last; j++) {
    if (j < digits) DrawImageRotated(x + 12 * (last - j) + 6, y + 6, 1.0, 0.0, fontGlyphs[48 + value % 10], 1, 0);
    value /= 10;
  }
}
