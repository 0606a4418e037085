// The energy item lying on the ground and the ring it leaves when taken.
#include <cmath>

#include "glow.h"
#include "glyphs.h"
#include "parts.h"
#include "sheet.h"
#include "sheets.h"

using namespace light;

namespace {

Canvas Item(int f) {
  Canvas cv(16, 16);
  if (f < 16) {
    // An energy badge with a glint sweeping across it while it lies.
    Mask badge(16, 16);
    badge.Poly({{5, 1}, {11, 1}, {15, 5}, {15, 11}, {11, 15}, {5, 15}, {1, 11}, {1, 5}});
    Solid(cv, badge, Rgb{50, 180, 80}, 2.5, 0, 1);
    for (int r = 0; r < 5; r++)
      for (int c = 0; c < 5; c++)
        if (GlyphRow('E', r) & (16 >> c))
          cv.Set(6 + c, 5 + r + (r > 2 ? 1 : 0), Rgb{235, 255, 230});
    const int sweep = f - 2;  // diagonal band position
    for (int y = 0; y < 16; y++)
      for (int x = 0; x < 16; x++)
        if (badge.At(x, y) && (x + y) / 2 == sweep) cv.Set(x, y, Mix(cv.Get(x, y), kWhite, 0.6));
    Outline(cv, Rgb{8, 30, 12});
  } else {
    // Picked up: a ring of light that opens and fades.
    const double k = (f - 16) / 8.0;
    GlowRing(cv, 8, 8, 2 + 5 * k, 1.6, Rgb{120, 255, 150} * (1 - k * 0.85));
    Glow(cv, 8, 8, 5 * (1 - k) + 1, kWhite * (1 - k), Rgb{60, 200, 90} * 0.5);
  }
  return cv;
}

}  // namespace

Bitmap DrawItemSheet() {
  Sheet sheet(256, 32);
  for (int f = 0; f < 32; f++)
    sheet.Place(Item(f > 24 ? 24 - (f - 24) % 8 : f), {16 * (f % 16), 16 * (f / 16), 16, 16});
  return sheet.Image();
}
