/*
 * Pixel passes over a Canvas, shared by the full-screen pictures. Each pass visits only the pixels
 * it may change, and reads and writes through On, Get, Set and In.
 */
#include "backdrop_kit.h"

#include <algorithm>
#include <cmath>

Canvas Enlarged(const Canvas& src, int k, Rgb tint) {
  Canvas out(src.w * k, src.h * k);
  for (int y = 0; y < out.h; y++)
    for (int x = 0; x < out.w; x++)
      if (src.On(x / k, y / k)) {
        const Rgb c = src.Get(x / k, y / k);
        // Brightness from 0 to 1 scales the tint by 0.25 to 1.25, so a mid-grey pixel gets about
        // 0.75 of it. Pixels where the source has nothing stay empty.
        const double lum = (c.r + c.g + c.b) / 3 / 255.0;
        out.Set(x, y, tint * (0.25 + lum));
      }
  return out;
}

void ScreenBorder(Canvas& cv) {
  for (int y = 0; y < cv.h; y++)
    for (int x = 0; x < cv.w; x++) {
      // e is the distance to the nearest edge. In the 5-pixel frame, the outer line is darkened to
      // 0.5, the next line brightened to 1.4, the fifth darkened to 0.55, and the rest kept at
      // 1.0.
      const int e = std::min(std::min(x, y), std::min(cv.w - 1 - x, cv.h - 1 - y));
      if (e < 5)
        cv.Set(x, y, Rgb{70, 78, 92} * (e == 0 ? 0.5 : e == 1 ? 1.4 : e == 4 ? 0.55 : 1.0));
    }
}

void TextPlate(Canvas& cv, int x0, int y0, int x1, int y1, double keep, Rgb rim) {
  constexpr double kFeather = 6;  // pixels over which the edges fade in
  for (int y = std::max(y0, 0); y < std::min(y1, cv.h); y++)
    for (int x = std::max(x0, 0); x < std::min(x1, cv.w); x++) {
      const double in = std::min(std::min(x - x0, x1 - 1 - x), std::min(y - y0, y1 - 1 - y));
      // k is 1 at the plate's edge and falls linearly to `keep` 6 pixels in. For example, keep 0.4
      // at 3 pixels in gives 0.4 + 0.6 * 0.5 = 0.7.
      const double k = keep + (1 - keep) * std::max(0.0, 1 - in / kFeather);
      if (cv.On(x, y)) cv.Set(x, y, cv.Get(x, y) * k);
    }
  for (int x = std::max(x0, 0); x < std::min(x1, cv.w); x++) {
    // The rim is brightest midway along the plate and fades to nothing at both ends. It is added
    // on the rows just outside the plate.
    const double fade = 1 - std::fabs(2.0 * (x - x0) / (x1 - x0) - 1);
    for (int y : {y0 - 1, y1})
      if (cv.In(x, y)) cv.Set(x, y, cv.Get(x, y) + rim * fade);
  }
}
