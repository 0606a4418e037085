// The two glyph sheets; the main one also holds the energy gauge strips and
// the title logo in the rows the game's text never uses.
#include <cmath>
#include <cstdlib>
#include <vector>

#include "assets/font_sheet.h"
#include "glyphs.h"
#include "parts.h"
#include "sheet.h"
#include "sheets.h"
#include "text_paint.h"

namespace {

// The menu cursor is the only '>' the game draws: a solid pointer at the left
// of its cell, so that it stays clear of the item it points at, which begins
// two thirds of a cell further on.
void PaintPointer(Canvas& cv, int x, int y, const TextStyle& style) {
  Canvas cell(kGlyphSize, kGlyphSize);  // its ring ends at the cell's edge
  std::vector<FacePixel> face;
  for (int r = 0; r < 9; r++)
    for (int c = 0; c < 5 - std::abs(r - 4); c++) face.push_back({c, 1 + r, r / 8.0, false});
  PaintFace(cell, face, style);
  cv.Draw(cell, x, y);
}

Canvas Glyphs(const TextStyle& style, bool lowerCase, bool pointer) {
  Canvas cv(16 * kGlyphSize, 16 * kGlyphSize);
  for (int code = 32; code < 128; code++) {
    int shape = code;
    if (code >= 96) {
      if (!lowerCase || code < 'a' || code > 'z') continue;
      shape = code - 32;
    }
    const int x = (code % 16) * kGlyphSize, y = (code / 16) * kGlyphSize;
    if (pointer && code == '>')
      PaintPointer(cv, x, y, style);
    else
      PaintGlyph(cv, shape, x + 1, y + 1, style);
  }
  return cv;
}

// The empty gauge: a recessed dark channel with tick marks.
Canvas EmptyGauge() {
  const int w = kEmptyGauge.w, h = kEmptyGauge.h;
  Canvas cv(w, h);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      Rgb c = {26, 30, 38};
      if (y == 0 || x == 0) c = {70, 78, 92};
      if (y == h - 1 || x == w - 1) c = {130, 140, 156};
      if (y == 1 && x > 0 && x < w - 1) c = {14, 16, 20};
      if (y > 1 && y < h - 1 && x % 10 == 9 && x < w - 1) c = {44, 50, 62};
      cv.Set(x, y, c);
    }
  return cv;
}

// The full bar, red at the empty end through amber to green: the game cuts it
// from the left, so a low gauge shows red.
Canvas FullBar() {
  const int w = kFullGauge.w, h = kFullGauge.h;
  Canvas cv(w, h);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      const double t = x / (w - 1.0);
      Rgb c = t < 0.5 ? Mix(Rgb{230, 40, 30}, Rgb{250, 200, 40}, t * 2)
                      : Mix(Rgb{250, 200, 40}, Rgb{60, 230, 90}, t * 2 - 1);
      const double shade[8] = {0.35, 1.35, 1.15, 1.0, 0.92, 0.82, 0.7, 0.45};
      c = c * shade[y * 8 / h];
      if (y > 1 && y < h - 1 && x % 10 == 9) c = c * 0.75;
      cv.Set(x, y, c);
    }
  return cv;
}

Canvas Logo() {
  const int w = kTitleLogoCut.w, h = kTitleLogoCut.h, cell = 8;
  Canvas cv(w, h);
  const char* word = "MORVANE";
  const double shear = 0.18, top = 6;
  Mask letters(w, h);
  for (int i = 0; i < 7; i++) {
    const double x0 = 4 + i * 48;
    for (int r = 0; r < 7; r++) {
      const int bits = LogoRow(word[i], r);
      for (int c = 0; c < 5; c++) {
        if (!(bits & (16 >> c))) continue;
        const double y0 = top + r * cell, y1 = y0 + cell;
        const double s0 = (top + 7 * cell - y0) * shear, s1 = (top + 7 * cell - y1) * shear;
        letters.Poly({{x0 + c * cell + s0, y0},
                      {x0 + (c + 1) * cell + s0, y0},
                      {x0 + (c + 1) * cell + s1, y1},
                      {x0 + c * cell + s1, y1}});
      }
    }
  }
  // A deep shadow plate behind, then the chrome face.
  Mask plate = letters.Grow(3);
  Canvas back(w, h);
  Fill(back, plate, Rgb{20, 30, 52});
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++)
      if (plate.At(x - 3, y - 3) && !plate.At(x, y)) back.Set(x, y, Rgb{8, 12, 22});
  cv.Draw(back, 0, 0);
  Material m;
  m.base = {200, 215, 235};
  m.bevel = 3;
  m.gloss = 0.6;
  Canvas face(w, h);
  Paint(face, letters, m);
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      if (!face.On(x, y)) continue;
      const double t = (y - top) / (7.0 * cell);
      // Chrome: sky above the horizon line, warm ground below it.
      Rgb tint = t < 0.5 ? Mix(Rgb{255, 255, 255}, Rgb{150, 190, 240}, t * 2)
                         : Mix(Rgb{90, 110, 150}, Rgb{230, 170, 90}, (t - 0.5) * 2);
      const Rgb lit = face.Get(x, y);
      const double k = (lit.r + lit.g + lit.b) / (m.base.r + m.base.g + m.base.b);
      face.c[y * w + x] = tint * k;
    }
  cv.Draw(face, 0, 0);
  // Tread-pattern bar under the name.
  const double by = top + 7 * cell + 8;
  for (int x = 14; x < w - 18; x++)
    for (int y = static_cast<int>(by); y < by + 9; y++) {
      Rgb c = (x / 4) % 2 ? Rgb{190, 40, 30} : Rgb{150, 26, 20};
      if (y == static_cast<int>(by)) c = c * 1.4;
      if (y == static_cast<int>(by) + 8) c = c * 0.5;
      cv.Set(x - static_cast<int>((y - by) * shear), y, c);
    }
  Outline(cv, Rgb{6, 8, 14});
  return cv;
}

}  // namespace

Bitmap DrawFontSheet() {
  Sheet sheet(352, 192);
  auto box = [](const SheetRect& r) { return Box{r.x, r.y, r.w, r.h}; };
  sheet.Blit(Glyphs(kBrightText, false, true), 0, 0);
  sheet.Place(EmptyGauge(), box(kEmptyGauge));
  sheet.Place(FullBar(), box(kFullGauge));
  sheet.Place(Logo(), box(kTitleLogoCut));
  return sheet.Image();
}

Bitmap DrawFont2Sheet() {
  Sheet sheet(16 * kGlyphSize, 16 * kGlyphSize);
  sheet.Blit(Glyphs(kDimText, true, false), 0, 0);
  return sheet.Image();
}
