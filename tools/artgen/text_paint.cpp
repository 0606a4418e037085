/*
 * Turns glyph bit rows into lists of face pixels, each with a gradient position, and paints a list
 * in two sweeps. All shadows or rings come first and all faces after, so no pixel's shadow covers
 * a neighbouring letter's face.
 */
#include "text_paint.h"

#include "glyphs.h"

const TextStyle kSteelText = {{255, 255, 255}, {150, 190, 230}, {16, 24, 44}};
const TextStyle kAmberText = {{255, 226, 120}, {236, 120, 30}, {44, 20, 8}};
const TextStyle kBrightText = {{255, 255, 236}, {255, 196, 64}, {34, 18, 6}, true};
const TextStyle kDimText = {{124, 134, 156}, {84, 92, 114}, {8, 10, 16}, false, false};

void PaintFace(Canvas& cv, const std::vector<FacePixel>& face, const TextStyle& style) {
  for (const FacePixel& p : face) {
    if (!style.ring) {
      cv.Set(p.x + 1, p.y + 1, style.shadow);
      continue;
    }
    for (int dy = -1; dy <= 1; dy++)
      for (int dx = -1; dx <= 1; dx++)
        if (cv.In(p.x + dx, p.y + dy)) cv.Set(p.x + dx, p.y + dy, style.shadow);
  }
  for (const FacePixel& p : face) {
    Rgb col = Mix(style.top, style.bottom, p.t);
    if (p.gleam && style.gleam) col = Mix(col, Rgb{255, 255, 255}, 0.25);
    cv.Set(p.x, p.y, col);
  }
}

void PaintGlyph(Canvas& cv, int code, int x, int y, const TextStyle& style) {
  std::vector<FacePixel> face;
  for (int r = 0; r < 5; r++) {
    const int bits = GlyphRow(code, r);
    for (int c = 0; c < 5; c++) {
      // Each set bit of the 5 by 5 glyph becomes a 2 by 2 block. t = row / 9 runs 0 to 1 over the
      // ten rows, and only a block's top-left pixel may gleam.
      if (!(bits & (16 >> c))) continue;
      for (int dy = 0; dy < 2; dy++)
        for (int dx = 0; dx < 2; dx++)
          face.push_back({x + 2 * c + dx, y + 2 * r + dy, (2 * r + dy) / 9.0, dx == 0 && dy == 0});
    }
  }
  PaintFace(cv, face, style);
}

void PaintText(Canvas& cv, int x, int y, const char* text, const TextStyle& style) {
  for (int i = 0; text[i]; i++)
    PaintGlyph(cv, static_cast<unsigned char>(text[i]), x + 12 * i + 1, y + 1, style);
}

void PaintLabel(Canvas& cv, int x, int y, const char* text, const TextStyle& style) {
  // Glyph row of each label row: the second and fourth are doubled.
  const int source[kLabelRows] = {0, 1, 1, 2, 3, 3, 4};
  std::vector<FacePixel> face;
  for (int i = 0; text[i]; i++)
    for (int r = 0; r < kLabelRows; r++) {
      const int bits = GlyphRow(static_cast<unsigned char>(text[i]), source[r]);
      for (int c = 0; c < 5; c++)
        if (bits & (16 >> c))
          face.push_back({x + kLabelAdvance * i + c, y + r, r / (kLabelRows - 1.0), false});
    }
  PaintFace(cv, face, style);
}
