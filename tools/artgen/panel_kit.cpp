/*
 * Paints HUD metalwork straight onto a Canvas. MetalPanel shades a rectangle with streaky noise
 * and a rim that is light on its top and left edges and dark on its bottom and right. Window fills
 * a display area and surrounds it with a bezel shaded to look sunken.
 */
#include "panel_kit.h"

#include <algorithm>

void MetalPanel(Canvas& cv, double x0, double y0, double x1, double y1, Rgb base, uint32_t seed) {
  for (int y = static_cast<int>(y0); y < y1; y++)
    for (int x = static_cast<int>(x0); x < x1; x++) {
      double k = 0.9 + 0.12 * ValueNoise(x * 0.08, y * 1.3, seed) + 0.06 * Hash(x, y, seed);
      // edge is the distance to the nearest border. The outermost pixel is set to 1.6 on the top
      // or left and 0.45 elsewhere. The next two pixels scale the noise by 1.25 or 0.7 in the same
      // way.
      const double edge = std::min({x - x0, y - y0, x1 - 1 - x, y1 - 1 - y});
      if (edge < 1)
        k = (x - x0 < 1 || y - y0 < 1) ? 1.6 : 0.45;
      else if (edge < 3)
        k *= (x - x0 < 3 || y - y0 < 3) ? 1.25 : 0.7;
      cv.Set(x, y, base * k);
    }
}

void Window(Canvas& cv, int x0, int y0, int x1, int y1, bool seeThrough, int bezel) {
  for (int y = y0 - bezel; y < y1 + bezel; y++)
    for (int x = x0 - bezel; x < x1 + bezel; x++) {
      const bool inside = x >= x0 && x < x1 && y >= y0 && y < y1;
      if (inside) {
        if (seeThrough)
          cv.Clear(x, y);
        else
          cv.Set(x, y, Rgb{9, 13, 20} + Rgb{0, 2, 4} * ((y - y0) % 2));
        continue;
      }
      // Bezel: dark above and left (sunken), light below and right.
      const bool upper = y < y0 || x < x0;
      Rgb c = upper ? Rgb{22, 26, 34} : Rgb{150, 160, 176};
      // The two bezel corners where the dark side meets the light side use a middle grey.
      if (y < y0 && x >= x1) c = Rgb{70, 76, 88};
      if (y >= y1 && x < x0) c = Rgb{70, 76, 88};
      if (y == y0 - bezel || x == x0 - bezel || y == y1 + bezel - 1 || x == x1 + bezel - 1)
        c = c * 0.6;
      cv.Set(x, y, c);
    }
}
