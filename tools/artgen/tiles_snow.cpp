// Stages 10-12: a snowbound fortress line with pine woods.
#include <algorithm>
#include <cmath>

#include "parts.h"
#include "tile_kit.h"
#include "tiles.h"

namespace {

// Overcast snow, grey-blue rather than white, so that fire and shots, which
// are added onto the ground, still show on it.
const Rgb kSnow = {168, 181, 202};
const Rgb kSnowShade = {130, 147, 176};
const Rgb kBunker = {128, 132, 138};

// Every snow floor starts from the same ground so that they join seamlessly.
Canvas Snow() { return Ground(kSnow, kSnowShade, 2400, 0.04, 3); }

Canvas Ruts(bool vertical) {
  Canvas cv = Snow();
  for (int y = 0; y < kTile; y++)
    for (int x = 0; x < kTile; x++) {
      // a runs across the ruts and b along them; vertical swaps the axes, so floors 25 and 27 are
      // the same ruts turned.
      const int a = vertical ? x : y, b = vertical ? y : x;
      // Two ruts centred at 40 and 80, each reaching 7 pixels to either side, wobble by ±2 with
      // period 60 along b. 60 divides 120, so they meet the next tile's ruts. For example, with
      // vertical, x 43 and y 15: wob is 2 and d1 is 1, so the pixel is in a rut.
      const double wob = 2 * std::sin(b * 6.2832 / 60);
      const double d1 = std::fabs(a - 40 - wob), d2 = std::fabs(a - 80 - wob);
      if (std::min(d1, d2) < 7) {
        double k = 0.8 + 0.1 * TileFbm(x, y, 2701, 8, 2);
        if ((b % 6) < 2) k *= 0.92;
        cv.Set(x, y, Mix(cv.Get(x, y), Rgb{150, 140, 130}, 0.45) * k);
      } else if (a > 30 && a < 90) {
        cv.Set(x, y, cv.Get(x, y) * 0.93);
      }
    }
  return cv;
}

Canvas Ice() {
  Canvas cv = Ground(Rgb{118, 156, 188}, Rgb{88, 124, 160}, 2600, 0.02, 2);
  for (int y = 0; y < kTile; y++)
    for (int x = 0; x < kTile; x++) {
      const double n = TileFbm(x, y, 2601, 4, 3);
      // Pixels where the noise is near 0.5 become pale crack lines. Sparse sparkles sit on the
      // diagonal lines where (x + 2y) % 53 is 0 and a second noise exceeds 0.5.
      if (std::fabs(n - 0.5) < 0.01) cv.Set(x, y, Rgb{178, 206, 228});
      if ((x + 2 * y) % 53 == 0 && TileFbm(x, y, 2602, 3, 2) > 0.5)
        cv.Set(x, y, Rgb{196, 220, 238});
    }
  return cv;
}

Canvas SnowRocks() {
  Canvas cv = Snow();
  for (int i = 0; i < 6; i++) {
    const double x = 14 + Hash(i, 1, 29) * 92, y = 14 + Hash(i, 2, 29) * 92,
                 r = 4 + Hash(i, 3, 29) * 6;
    Mask st(kTile, kTile);
    st.Ellipse(x, y, r, r * 0.75);
    Solid(cv, st, Rgb{110, 108, 110}, r * 0.6, 0.15, 290 + i);
    Mask cap(kTile, kTile);
    // A smaller snow cap, shifted up and left, lies over each rock.
    cap.Ellipse(x - r * 0.2, y - r * 0.3, r * 0.7, r * 0.4);
    Fill(cv, cap, kSnow);
  }
  return cv;
}

Canvas Drifts() {
  Canvas cv = Snow();
  for (int y = 0; y < kTile; y++)
    for (int x = 0; x < kTile; x++) {
      const double n = TileFbm(x, y, 3001, 2, 3);
      // Drift bands run diagonally with period 40 along x + y, bent by noise; 40 divides 120, so
      // the bands continue across tiles.
      const double s = std::sin((x + y) * 6.2832 / 40 + n * 8);
      cv.Set(x, y, cv.Get(x, y) * (1 + 0.06 * s));
    }
  return cv;
}

void SnowBunker(Canvas& cv, const Block& b, uint32_t seed) {
  TallBlock(cv, b, kBunker, kBunker, 14, seed);
  // Snow lying on the roof.
  for (int y = static_cast<int>(b.y0) + 3; y < b.y1 - 16; y++)
    for (int x = static_cast<int>(b.x0) + 3; x < b.x1 - 3; x++) {
      // edge is the distance to the nearest roof edge, with the bottom taken as y1 - 16, the top
      // of the face. Adding edge / 60 raises n inward, e.g. 30 pixels in adds 0.5, so snow covers
      // the middle and breaks into patches toward the rim.
      const double edge = std::min(std::min(x - b.x0, b.x1 - x), std::min(y - b.y0, b.y1 - 16 - y));
      const double n = TileFbm(x, y, seed + 1, 6, 3) + edge / 60.0;
      if (n < 0.55) continue;
      // Drifted snow: lit from the upper left, blue in its hollows.
      const double k = 0.9 + 0.2 * TileFbm(x, y, seed + 2, 12, 2) + (n < 0.6 ? -0.08 : 0);
      // The blend runs from 0.25 of the shade at the top of the footprint toward 0.75 at its
      // bottom.
      cv.Set(x, y, Mix(kSnow, kSnowShade, 0.25 + 0.5 * (y - b.y0) / (b.y1 - b.y0)) * k);
    }
}

Canvas Pines(int n, uint32_t seed) {
  Canvas cv(kTile, kTile);
  for (int i = 0; i < n; i++) {
    // A single tree is centred with radius 50; otherwise the trees are scattered by Hash around
    // the middle with radii from 22.
    const double cx = n == 1 ? 60 : 26 + Hash(i, 1, seed) * 68,
                 cy = n == 1 ? 60 : 26 + Hash(i, 2, seed) * 68;
    const double r = n == 1 ? 50 : 22 + Hash(i, 3, seed) * 8;
    // Tiers of branches from the wide bottom to the tip, each ragged at its
    // rim, shaded toward its edge and snow-laden on the side facing the light.
    for (int layer = 0; layer < 4; layer++) {
      // The tiers shrink by 23% each, to 1, 0.77, 0.54 and 0.31 of r, and the widest is drawn
      // first so each smaller tier paints over the last.
      const double lr = r * (1 - layer * 0.23);
      for (int y = 0; y < kTile; y++)
        for (int x = 0; x < kTile; x++) {
          const double dx = x + 0.5 - cx, dy = y + 0.5 - cy, d = std::hypot(dx, dy);
          const double a = std::atan2(dy, dx);
          // Each rim has six ragged lobes from |sin(6a + layer)|, spanning 0.78..1.0 of lr, plus a
          // little noise.
          const double rim =
              lr * (0.78 + 0.22 * std::fabs(std::sin(a * 6 + layer)) +
                    0.12 * (Fbm(std::cos(a) * 3 + layer, std::sin(a) * 3, seed + i, 2) - 0.5));
          if (d > rim) continue;
          const double t = d / rim;
          Rgb col = Rgb{30, 74, 50} * (0.7 + 0.2 * layer + 0.25 * (1 - t));
          // lit is √2 facing straight up-left and negative on the far side. Snow covers the outer
          // part (t over 0.35) of the side toward the light, and Hash leaves some of those pixels
          // green.
          const double lit = -(dx + dy) / (d + 0.01);
          if (lit > 0.35 && t > 0.35 && Hash(x, y, seed + layer) > 0.25)
            col = Mix(Rgb{212, 222, 238}, kSnowShade, 1 - lit);
          cv.Set(x, y, col);
        }
    }
    Mask top(kTile, kTile);
    top.Ellipse(cx, cy, 2.5, 2.5);
    Fill(cv, top, Rgb{70, 50, 36});
  }
  Outline(cv, Rgb{20, 36, 30});
  return cv;
}

}  // namespace

Canvas SnowFloor(int index) {
  switch (index) {
    case 24: return Snow();
    case 25: return Ruts(true);
    case 26: return Ice();
    case 27: return Ruts(false);
    case 28: return Drifts();
    case 29: return SnowRocks();
    case 30: return Ground(kSnow * 0.97, Rgb{150, 160, 170}, 3050, 0.12, 5);
    default: return Canvas(kTile, kTile);
  }
}

Canvas SnowTop(int index) {
  switch (index) {
    case 20: {
      Canvas cv(kTile, kTile);
      SnowBunker(cv, {9.5, 12, 110.5, 108}, 2000);
      RoofVent(cv, 70, 24, 22, 12, pal::kSteel);
      return cv;
    }
    case 21: {
      Canvas cv(kTile, kTile);
      SnowBunker(cv, {12, 9.5, 108, 110.5}, 2100);
      RoofHatch(cv, 40, 34, 7, kBunker * 0.8);
      return cv;
    }
    case 22:
    case 23: {
      Canvas cv(kTile, 2 * kTile);
      SnowBunker(cv, {9.5, 12, 110.5, 228}, 2200);
      for (double y : {50.0, 150.0}) RoofVent(cv, 50, y, 20, 14, pal::kSteel);
      return Crop(cv, 0, index == 22 ? 0 : kTile);
    }
    case 24:
    case 25: {
      Canvas cv(2 * kTile, kTile);
      SnowBunker(cv, {12, 9.5, 228, 110.5}, 2400);
      for (double x : {60.0, 160.0}) RoofVent(cv, x, 40, 20, 14, pal::kSteel);
      return Crop(cv, index == 24 ? 0 : kTile, 0);
    }
    case 26: return Pines(1, 26);
    case 27: return Pines(3, 27);
    case 28: return Pines(5, 28);
    default: return Canvas(kTile, kTile);
  }
}
