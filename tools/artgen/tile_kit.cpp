/*
 * Builds square kTile textures that repeat edge to edge. PeriodicNoise wraps its lattice every
 * cells cells, and TileFbm fits a whole number of lattice cells across the tile in every octave,
 * so opposite edges match. Ground, SteelDeck and Crop return new canvases, while PaintRoad,
 * TallBlock, RoofVent and RoofHatch paint over a canvas already filled.
 */
#include "tile_kit.h"

#include <algorithm>
#include <cmath>

#include "parts.h"

namespace {

double PeriodicNoise(double x, double y, int cells, uint32_t seed) {
  const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  double fx = x - ix, fy = y - iy;
  fx = fx * fx * (3 - 2 * fx);
  fy = fy * fy * (3 - 2 * fy);
  auto h = [&](int a, int b) {
    // The double modulo also wraps negative indices: with cells 4, -1 maps to 3 and 4 maps to 0.
    return Hash(((a % cells) + cells) % cells, ((b % cells) + cells) % cells, seed);
  };
  const double a = h(ix, iy), b = h(ix + 1, iy), c = h(ix, iy + 1), d = h(ix + 1, iy + 1);
  return a + (b - a) * fx + (c - a) * fy + (a - b - c + d) * fx * fy;
}

}  // namespace

double TileFbm(double x, double y, uint32_t seed, int cells, int octaves) {
  double sum = 0, amp = 0.5, norm = 0;
  for (int i = 0; i < octaves; i++) {
    // Octave i lays cells << i lattice cells across the tile, so every octave repeats after
    // exactly kTile pixels.
    const int n = cells << i;
    sum += PeriodicNoise(x * n / kTile, y * n / kTile, n, seed + i * 977) * amp;
    norm += amp;
    amp *= 0.5;
  }
  return sum / norm;
}

Canvas Ground(Rgb a, Rgb b, uint32_t seed, double speckle, int cells) {
  Canvas cv(kTile, kTile);
  for (int y = 0; y < kTile; y++)
    for (int x = 0; x < kTile; x++) {
      const double n = TileFbm(x, y, seed, cells, 5);
      // Noise 0.35..0.75 covers the whole a-to-b blend, so n 0.55 gives t 0.5; values outside that
      // range stay at a or b.
      const double t = std::clamp((n - 0.35) * 2.5, 0.0, 1.0);
      double k = 1.0 + (TileFbm(x, y, seed + 50, 16, 2) - 0.5) * 0.25;
      const double s = Hash(x, y, seed + 7);
      if (s < speckle) k *= 0.8;
      if (s > 1 - speckle * 0.6) k *= 1.15;
      cv.Set(x, y, Mix(a, b, t) * k);
    }
  return cv;
}

void PaintRoad(Canvas& cv, int exits, uint32_t seed) {
  const double half = 40, c = kTile / 2.0;
  int count = 0;
  for (int e = 1; e <= 8; e <<= 1) count += (exits & e) ? 1 : 0;
  // Counts set bits among the low four of exits. Exactly two exits that are not opposite make a
  // bend.
  const bool bend = count == 2 && exits != (kUp | kDown) && exits != (kLeft | kRight);
  // Corner of the bend's arc: the tile corner shared by the two exits.
  const double ax = (exits & kRight) ? kTile : 0, ay = (exits & kDown) ? kTile : 0;
  for (int y = 0; y < kTile; y++)
    for (int x = 0; x < kTile; x++) {
      const double px = x + 0.5, py = y + 0.5;
      double d = 1e9, along = 0;
      if (bend) {
        const double r = std::hypot(px - ax, py - ay);
        // The arc is centred on that corner with radius kTile / 2, so it passes through both edge
        // midpoints; along measures arc length for spacing dashes.
        d = std::fabs(r - c);
        along = std::atan2(std::fabs(py - ay), std::fabs(px - ax)) * c;
      } else {
        auto seg = [&](bool on, double ex, double ey) {
          if (!on) return;
          // From the centre to the edge midpoint (ex, ey).
          const double dx = ex - c, dy = ey - c, len2 = dx * dx + dy * dy;
          double t = ((px - c) * dx + (py - c) * dy) / len2;
          t = std::clamp(t, 0.0, 1.0);
          const double dd = std::hypot(c + dx * t - px, c + dy * t - py);
          if (dd < d) {
            d = dd;
            // along is the pixel's x on left and right arms and its y on up and down arms.
            along = dx != 0 ? px : py;
          }
        };
        seg(exits & kUp, c, 0);
        seg(exits & kDown, c, kTile);
        seg(exits & kLeft, 0, c);
        seg(exits & kRight, kTile, c);
        if (count == 1) {
          // A dead end finishes in a turning circle.
          d = std::min(d, std::hypot(px - c, py - c));
        }
      }
      // With no exits d stays at 1e9, so the whole tile keeps its ground.
      if (d > half + 3) continue;
      const Rgb old = cv.Get(x, y);
      if (d > half) {
        cv.Set(x, y, old * 0.72);  // kerb shadow on the verge
        continue;
      }
      const double n = TileFbm(x, y, seed, 8, 3);
      Rgb col = Rgb{74, 76, 80} * (0.85 + 0.3 * n);
      if (Hash(x, y, seed + 3) < 0.06) col = col * 1.18;
      // From the outside in: a 3-pixel shadow band, a 2-pixel kerb, then an edge line at half -
      // 7..half - 5 that breaks wherever worn is low.
      if (d > half - 2) col = Rgb{150, 146, 136} * (0.9 + 0.2 * n);  // kerb stones
      const double worn = TileFbm(x, y, seed + 9, 16, 2);
      if (d > half - 7 && d < half - 5 && worn > 0.3) col = Rgb{214, 212, 200} * (0.85 + 0.2 * n);
      const bool junction = count >= 3 && std::fabs(px - c) < half && std::fabs(py - c) < half;
      const double period = bend ? c * 1.5707963 / 3 : 30;
      // Dashes about 3 pixels wide fill the first half of each period, and a bend's quarter arc
      // holds 3 periods. The 1000 added periods keep fmod's argument positive, since fmod returns
      // a negative result for a negative argument.
      if (!junction && count >= 1 && d < 1.6 &&
          std::fmod(along + 1000 * period, period) < period / 2 && worn > 0.25)
        col = Rgb{232, 188, 58} * (0.85 + 0.2 * n);
      cv.Set(x, y, col);
    }
}

Canvas SteelDeck(Rgb base, uint32_t seed, int style) {
  Canvas cv(kTile, kTile);
  for (int y = 0; y < kTile; y++)
    for (int x = 0; x < kTile; x++) {
      const int lx = x % 60, ly = y % 60;
      const double n = TileFbm(x, y, seed, 4, 4);
      double k = 0.86 + 0.28 * n;
      // Plate bevels: light on the top-left edge of each plate, dark at the seam.
      if (lx == 0 || ly == 0)
        k *= 0.5;
      else if (lx == 1 || ly == 1)
        k *= 1.25;
      else if (lx == 59 || ly == 59)
        k *= 0.75;
      if (style == 1 && lx > 4 && lx < 56 && ly > 4 && ly < 56) {
        // Grating: dark slots.
        if ((lx % 6) < 2) k *= 0.45;
      }
      if (style == 2) {
        // Diamond tread pattern.
        const int u = (x + y) % 8, v = (x - y + 240) % 8;
        if ((u == 0 && ly % 8 < 4) || (v == 0 && ly % 8 >= 4)) k *= 1.22;
      }
      if (style == 3) {
        const double stain = TileFbm(x, y, seed + 31, 3, 4);
        if (stain > 0.62) k *= 0.62;
      }
      Rgb col = base * k;
      const bool rivet = (lx == 5 || lx == 54) && (ly == 5 || ly == 54);
      if (rivet) col = base * 1.5;
      if (((lx == 6 || lx == 55) && (ly == 6 || ly == 55))) col = base * 0.5;
      cv.Set(x, y, col);
    }
  return cv;
}

void TallBlock(Canvas& cv, const Block& b, Rgb roof, Rgb wall, double face, uint32_t seed) {
  // South face.
  const double faceTop = b.openBottom ? b.y1 : b.y1 - face;
  if (!b.openBottom) {
    for (int y = static_cast<int>(faceTop); y < b.y1; y++)
      for (int x = static_cast<int>(b.x0); x < b.x1; x++) {
        const double t = (y - faceTop) / face;
        double k = 0.62 - 0.22 * t + 0.12 * (TileFbm(x, y * 0.3, seed + 5, 8, 2) - 0.5);
        if (x % 24 == 0) k *= 0.75;
        cv.Set(x, y, wall * k);
      }
    // Contact shadow at the foot.
    for (int x = static_cast<int>(b.x0); x < b.x1; x++)
      cv.Set(x, static_cast<int>(b.y1) - 1, wall * 0.3);
  }
  // Roof with a rim: lit on its top and left edges.
  for (int y = static_cast<int>(b.y0); y < faceTop; y++)
    for (int x = static_cast<int>(b.x0); x < b.x1; x++) {
      const double n = TileFbm(x, y, seed, 6, 4);
      double k = 0.88 + 0.25 * n;
      // An open side counts as 99 pixels away, so it gets no rim. The outermost pixel gets 1.45 on
      // top or left and 0.55 elsewhere, the next 3 get 1.18 or 0.8, and one more gets 0.7.
      const double dl = b.openLeft ? 99 : x - b.x0, dr = b.openRight ? 99 : b.x1 - 1 - x;
      const double dt = b.openTop ? 99 : y - b.y0, db = b.openBottom ? 99 : faceTop - 1 - y;
      const double edge = std::min({dl, dr, dt, db});
      if (edge < 1)
        k = (dl < 1 || dt < 1) ? 1.45 : 0.55;
      else if (edge < 4)
        k *= (dl < 4 || dt < 4) ? 1.18 : 0.8;
      else if (edge < 5)
        k *= 0.7;  // inner edge of the parapet
      cv.Set(x, y, roof * k);
    }
}

void RoofVent(Canvas& cv, double x, double y, double w, double h, Rgb col) {
  Mask mk(cv.w, cv.h);
  mk.RoundRect(x, y, x + w, y + h, 1.5);
  Solid(cv, mk, col, 2, 0.05, 17);
  Grille(cv, x + 2, y + 2, x + w - 2, y + h - 2, static_cast<int>(w / 3), true);
  // Its shadow on the roof.
  Mask sh(cv.w, cv.h);
  // The L-shaped shadow lies 2 pixels to the right and below; Tint only darkens pixels already
  // covered.
  sh.Rect(x + 2, y + h, x + w + 2, y + h + 2).Rect(x + w, y + 2, x + w + 2, y + h);
  Tint(cv, sh, 0.7);
}

void RoofHatch(Canvas& cv, double cx, double cy, double r, Rgb col) {
  Mask mk(cv.w, cv.h);
  mk.Rect(cx - r, cy - r, cx + r, cy + r);
  Solid(cv, mk, col, 1.5, 0.05, 19);
  Groove(cv, cx - r + 2, cy, cx + r - 2, cy);
  Mask sh(cv.w, cv.h);
  sh.Rect(cx - r + 2, cy + r, cx + r + 2, cy + r + 2).Rect(cx + r, cy - r + 2, cx + r + 2, cy + r);
  Tint(cv, sh, 0.7);
}

Canvas Crop(const Canvas& src, int x0, int y0, int w, int h) {
  Canvas out(w, h);
  // Pixels outside src read as uncovered, so parts of the window past its edge stay empty.
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++)
      if (src.On(x + x0, y + y0)) out.Set(x, y, src.Get(x + x0, y + y0));
  return out;
}
