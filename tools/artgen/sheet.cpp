/*
 * Assembles one bitmap that starts with every pixel 0. Place clips a canvas to its box and to the
 * bitmap and keeps off every reserved box except one equal to its own, while Blit writes anywhere.
 * Because Place checks the reserved list, boxes must be reserved before the placements they should
 * guard.
 */
#include "sheet.h"

Sheet::Sheet(int width, int height) {
  bmp_.width = width;
  bmp_.height = height;
  bmp_.pixels.assign(static_cast<size_t>(width) * height, 0);
}

void Sheet::Reserve(Box b) { reserved_.push_back(b); }

void Sheet::Place(const Canvas& cv, Box b) {
  auto inside = [](const Box& r, int x, int y) {
    return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h;
  };
  for (int y = 0; y < b.h && y < cv.h; y++)
    for (int x = 0; x < b.w && x < cv.w; x++) {
      if (!cv.On(x, y)) continue;
      const int sx = b.x + x, sy = b.y + y;
      if (sx < 0 || sy < 0 || sx >= bmp_.width || sy >= bmp_.height) continue;
      bool foreign = false;
      for (const Box& r : reserved_) {
        const bool same = r.x == b.x && r.y == b.y && r.w == b.w && r.h == b.h;
        if (!same && inside(r, sx, sy)) foreign = true;
      }
      if (!foreign) bmp_.at(sx, sy) = Pack(cv.Get(x, y));
    }
}

void Sheet::Blit(const Canvas& cv, int x0, int y0) {
  for (int y = 0; y < cv.h; y++)
    for (int x = 0; x < cv.w; x++) {
      const int sx = x0 + x, sy = y0 + y;
      if (cv.On(x, y) && sx >= 0 && sy >= 0 && sx < bmp_.width && sy < bmp_.height)
        bmp_.at(sx, sy) = Pack(cv.Get(x, y));
    }
}
