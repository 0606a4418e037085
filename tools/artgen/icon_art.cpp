/*
 * Draws the desktop icon at four times the asked size: a rounded badge with a glow and a rim, then
 * the tank on a canvas of its own, turned and placed by a Placement, ringed with a dark edge grown
 * from its mask and laid over the badge, with muzzle glows on top. Each output pixel then averages
 * only the covered samples of its 4 x 4 block, and its alpha is the share of those samples that
 * are covered. Pixels with no covered sample stay 0, fully transparent.
 */
#include "icon_art.h"

#include <cmath>

#include "glow.h"
#include "parts.h"

namespace {

// The icon is laid out on a 128-unit square and drawn four times finer than
// it is written, so its edges can be smoothed into partial coverage.
constexpr int kFine = 4;

// Places the tank's own frame (x forward, y to its right) on the badge.
struct Placement {
  // k scales layout units to fine pixels, (cx, cy) is the tank's centre in layout units, and c, s
  // are the cosine and sine of its heading. At turns (x, y) by the heading, moves it to the
  // centre, then scales; with heading 0 it gives ((cx + x) * k, (cy + y) * k).
  double k, cx, cy, c, s;
  Pt At(double x, double y) const { return {(cx + x * c - y * s) * k, (cy + x * s + y * c) * k}; }
  // Each local point goes through At in order, so a polygon keeps its vertex order once placed.
  std::vector<Pt> Poly(const std::vector<Pt>& local) const {
    std::vector<Pt> out;
    for (const Pt& p : local) out.push_back(At(p.x, p.y));
    return out;
  }
};

void Badge(Canvas& cv, double k) {
  Mask plate(cv.w, cv.h);
  plate.RoundRect(5 * k, 5 * k, 123 * k, 123 * k, 24 * k);
  for (int y = 0; y < cv.h; y++)
    for (int x = 0; x < cv.w; x++)
      if (plate.At(x, y)) {
        // t runs from 0 at the top row to just under 1 at the bottom, so the plate shades from the
        // first hex colour down to the second.
        const double t = static_cast<double>(y) / cv.h;
        cv.Set(x, y,
               Mix(Hex(0x1C2C3A), Hex(0x0A1016), t) *
                   (0.92 + 0.16 * Fbm(x / (6 * k), y / (6 * k), 41, 3)));
      }
  Glow(cv, 64 * k, 68 * k, 52 * k, pal::kPlayerGlow * 0.28, light::kBlue * 0.05);
  Mask rim(cv.w, cv.h);
  rim.RoundRect(5 * k, 5 * k, 123 * k, 123 * k, 24 * k)
      .RoundRect(7.5 * k, 7.5 * k, 120.5 * k, 120.5 * k, 21.5 * k, false);
  Fill(cv, rim, pal::kPlayerGlow * 0.8);
}

void Tank(Canvas& cv, const Placement& p) {
  const double k = p.k;
  // One tread on each side, 25 units off the centre line. Links start at -32 and step 5.5 up to
  // 28.5, which gives 12 links per tread.
  for (double side : {-25.0, 25.0}) {
    Mask tread(cv.w, cv.h);
    const Pt a = p.At(-34, side), b = p.At(32, side);
    tread.Capsule(a.x, a.y, b.x, b.y, 8 * k);
    Solid(cv, tread, pal::kTrack, 3 * k, 0.1, 3);
    for (double x = -32; x <= 30; x += 5.5) {
      const Pt l0 = p.At(x, side - 7), l1 = p.At(x, side + 7);
      Mask link(cv.w, cv.h);
      link.Capsule(l0.x, l0.y, l1.x, l1.y, 0.9 * k);
      Tint(cv, link, 0.5);
    }
  }
  Mask hull(cv.w, cv.h);
  hull.Poly(p.Poly(
      {{-36, -20}, {28, -20}, {38, -12}, {38, 12}, {28, 20}, {-36, 20}, {-40, 16}, {-40, -16}}));
  Solid(cv, hull, pal::kPlayer, 5 * k, 0.1, 11);
  Mask stripes(cv.w, cv.h);
  stripes.Poly(p.Poly({{-6, -17}, {26, -17}, {26, -13.5}, {-6, -13.5}}));
  stripes.Poly(p.Poly({{-6, 13.5}, {26, 13.5}, {26, 17}, {-6, 17}}));
  Fill(cv, stripes, pal::kPlayerGlow * 0.85);

  // The twin barrels sit 12 units apart and run from 8 to 56. They are drawn before the turret, so
  // the turret covers their roots.
  const Pt g0a = p.At(8, -6), g0b = p.At(56, -6), g1a = p.At(8, 6), g1b = p.At(56, 6);
  Barrel(cv, g0a, g0b, 3.4 * k, pal::kSteel * 0.75);
  Barrel(cv, g1a, g1b, 3.4 * k, pal::kSteel * 0.75);
  Mask turret(cv.w, cv.h);
  turret.Poly(
      p.Poly({{-20, -9}, {-11, -18}, {5, -18}, {14, -9}, {14, 9}, {5, 18}, {-11, 18}, {-20, 9}}));
  Solid(cv, turret, pal::kPlayer * 1.08, 6 * k, 0.08, 21);
  const Pt hatch = p.At(-5, -4);
  Hatch(cv, hatch.x, hatch.y, 5 * k, pal::kPlayer);
  const Pt lamp = p.At(8, 10);
  Lamp(cv, lamp.x, lamp.y, 1.8 * k, pal::kPlayerGlow);
}

}  // namespace

std::vector<uint32_t> DrawIcon(int size) {
  const int fine = size * kFine;
  // k maps the 128-unit layout onto the fine canvas; for size 32 the canvas is 128 pixels and k is
  // 1.
  const double k = fine / 128.0;
  Canvas cv(fine, fine);
  Badge(cv, k);
  Canvas tank(fine, fine);
  // A heading of -40 degrees in radians. With y pointing down on screen, the negative sine makes
  // the tank's nose point up and to the right.
  const double heading = -40 * 3.14159265358979 / 180;
  const Placement place = {k, 60, 68, std::cos(heading), std::sin(heading)};
  Tank(tank, place);
  // A dark edge a unit wide keeps the tank clear of the glow behind it.
  Mask edge = MaskOf(tank).Grow(static_cast<int>(k));
  // The grown mask is filled before the tank is drawn over it, so only the ring of pixels that
  // Grow adds stays dark.
  Fill(cv, edge, pal::kOutline);
  cv.Draw(tank, 0, 0);
  // The muzzle glows sit at 59, just past the barrel ends at 56. They are drawn after the tank so
  // they lie on top of it.
  for (double side : {-6.0, 6.0}) {
    const Pt tip = place.At(59, side);
    Glow(cv, tip.x, tip.y, 9 * k, light::kYellowHot, light::kOrange);
  }

  std::vector<uint32_t> out(static_cast<size_t>(size) * size, 0);
  for (int y = 0; y < size; y++)
    for (int x = 0; x < size; x++) {
      Rgb sum;
      int covered = 0;
      for (int sy = 0; sy < kFine; sy++)
        for (int sx = 0; sx < kFine; sx++) {
          const int fx = x * kFine + sx, fy = y * kFine + sy;
          if (!cv.On(fx, fy)) continue;
          sum = sum + cv.Get(fx, fy);
          covered++;
        }
      if (covered == 0) continue;
      // Alpha is the covered share of 16 samples; for example, 8 covered gives 8 * 255 / 16 = 127.
      // The colour divides by covered only, so edge pixels are not darkened by their empty
      // samples.
      const uint32_t alpha = static_cast<uint32_t>(covered * 255 / (kFine * kFine));
      out[static_cast<size_t>(y) * size + x] =
          alpha << 24 | (Pack(sum * (1.0 / covered)) & 0xFFFFFF);
    }
  return out;
}
