/*
 * Additive light helpers. AddLight sums a colour into one pixel, capping each channel at 255.
 * Glow, GlowRing and Streak scan every pixel of the canvas, find a distance d scaled so that 1 is
 * the edge of their shape, skip pixels with d >= 1, and add their colour times 1 - d*d.
 */
#include "glow.h"

#include <algorithm>
#include <cmath>

void AddLight(Canvas& cv, int x, int y, Rgb col) {
  if (!cv.In(x, y)) return;
  const Rgb old = cv.On(x, y) ? cv.Get(x, y) : Rgb{};
  const Rgb sum = {std::min(255.0, old.r + col.r), std::min(255.0, old.g + col.g),
                   std::min(255.0, old.b + col.b)};
  // A sum under 18 leaves the pixel as it was, so a faint fringe never Sets a pixel that was off.
  if (sum.r + sum.g + sum.b < 18) return;
  cv.Set(x, y, sum);
}

void Glow(Canvas& cv, double cx, double cy, double r, Rgb inner, Rgb outer, double power) {
  for (int y = 0; y < cv.h; y++)
    for (int x = 0; x < cv.w; x++) {
      const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / r;
      if (d >= 1) continue;
      const double t = std::pow(d, power);
      const double fade = 1 - d * d;
      AddLight(cv, x, y, Mix(inner, outer, t) * fade);
    }
}

void GlowRing(Canvas& cv, double cx, double cy, double r, double t, Rgb col) {
  for (int y = 0; y < cv.h; y++)
    for (int x = 0; x < cv.w; x++) {
      const double d = std::fabs(std::hypot(x + 0.5 - cx, y + 0.5 - cy) - r) / t;
      if (d >= 1) continue;
      AddLight(cv, x, y, col * (1 - d * d));
    }
}

void Streak(Canvas& cv, double x0, double x1, double cy, double halfWidth, Rgb head, Rgb tail) {
  for (int y = 0; y < cv.h; y++)
    for (int x = 0; x < cv.w; x++) {
      const double px = x + 0.5, py = y + 0.5;
      if (px < x0 - halfWidth || px > x1 + halfWidth) continue;
      const double t = std::clamp((px - x0) / (x1 - x0), 0.0, 1.0);
      const double wHere = halfWidth * (0.3 + 0.7 * t);
      double d = std::fabs(py - cy) / wHere;
      // Past x1 the distance becomes radial, which rounds the head. Before x0, t clamps to 0, so
      // the tail keeps 30% of halfWidth.
      if (px > x1) d = std::hypot(px - x1, py - cy) / wHere;
      if (d >= 1) continue;
      AddLight(cv, x, y, Mix(tail, head, t) * (1 - d * d));
    }
}
