#include "text_paint.h"

#include "glyphs.h"

const TextStyle kSteelText = {{255, 255, 255}, {150, 190, 230}, {16, 24, 44}};
const TextStyle kAmberText = {{255, 226, 120}, {236, 120, 30}, {44, 20, 8}};

void PaintGlyph(Canvas& cv, int code, int x, int y, const TextStyle& style) {
  for (int pass = 0; pass < 2; pass++)
    for (int r = 0; r < 5; r++) {
      const int bits = GlyphRow(code, r);
      for (int c = 0; c < 5; c++) {
        if (!(bits & (16 >> c))) continue;
        for (int dy = 0; dy < 2; dy++)
          for (int dx = 0; dx < 2; dx++) {
            const int px = x + 2 * c + dx, py = y + 2 * r + dy;
            if (pass == 0) {
              cv.Set(px + 1, py + 1, style.shadow);
            } else {
              Rgb col = Mix(style.top, style.bottom, (2 * r + dy) / 9.0);
              if (dx == 0 && dy == 0) col = Mix(col, Rgb{255, 255, 255}, 0.25);
              cv.Set(px, py, col);
            }
          }
      }
    }
}

void PaintText(Canvas& cv, int x, int y, const char* text, const TextStyle& style) {
  for (int i = 0; text[i]; i++) PaintGlyph(cv, static_cast<unsigned char>(text[i]), x + 12 * i + 1, y + 1, style);
}

void PaintLabel(Canvas& cv, int x, int y, const char* text, const TextStyle& style) {
  // Glyph row of each label row: the second and fourth are doubled.
  const int source[kLabelRows] = {0, 1, 1, 2, 3, 3, 4};
  for (int pass = 0; pass < 2; pass++)
    for (int i = 0; text[i]; i++)
      for (int r = 0; r < kLabelRows; r++) {
        const int bits = GlyphRow(static_cast<unsigned char>(text[i]), source[r]);
        for (int c = 0; c < 5; c++) {
          if (!(bits & (16 >> c))) continue;
          const int px = x + kLabelAdvance * i + c, py = y + r;
          if (pass == 0)
            cv.Set(px + 1, py + 1, style.shadow);
          else
            cv.Set(px, py, Mix(style.top, style.bottom, r / (kLabelRows - 1.0)));
        }
      }
}
