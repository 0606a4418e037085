/*
 * Draws strings and numbers glyph by glyph, one fixed-width cell per character.
 */
#include "render/text.h"

#include "assets/sprites.h"
#include "platform/platform.h"

namespace {

void DrawGlyphs(int x, int y, const char* text, const int* glyphs, int scale = 1) {
  if (text == nullptr) return;
  const int cell = kTextCellPx * scale;
  for (int i = 0; text[i] != '\0'; i++) {
    // Bytes 128..255 read as negative codes and fall back to glyph 0.
    int g = static_cast<signed char>(text[i]);  // NOLINT(bugprone-signed-char-misuse)
    if (g < 0) g = 0;
    // Each glyph is centred in its cell. At scale 3 the cells are 36 px wide.
    DrawImageRotated(x + cell * i + cell / 2, y + cell / 2, scale, 0.0, glyphs[g], 1, 0);
  }
}

}  // namespace

void DrawText(int x, int y, const char* text) { DrawGlyphs(x, y, text, fontGlyphs); }

void DrawTextScaled(int x, int y, const char* text, int scale) {
  DrawGlyphs(x, y, text, fontGlyphs, scale);
}

void DrawText2(int x, int y, const char* text) { DrawGlyphs(x, y, text, font2Glyphs); }

// Digits are drawn right to left from cell `last`, and cells beyond the digit count stay blank.
// For example, 305 with last 5 puts 5, 0 and 3 in cells 5, 4 and 3. A value of 0 still draws one
// "0" because digits starts at 1.
void DrawNumber(int x, int y, int32_t value, int last) {
  int32_t digits = 1;
  for (int32_t rest = value / 10; rest != 0; rest /= 10) digits++;
  for (int j = 0; j <= last; j++) {
    const int cellX = x + kTextCellPx * (last - j);
    // The offset of 6 is half a 12-pixel cell.
    if (j < digits) DrawImageRotated(cellX + 6, y + 6, 1.0, 0.0, fontGlyphs[48 + value % 10], 1, 0);
    value /= 10;
  }
}
