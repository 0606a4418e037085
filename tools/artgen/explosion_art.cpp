// Explosion particles: fireballs that bloom and burn out, debris, sparks.
#include <cmath>

#include "glow.h"
#include "parts.h"
#include "sheet.h"
#include "sheets.h"

using namespace light;

namespace {

// Fire colour by intensity 0..1: dark red through orange to amber, with no
// blue at all. Fire is added onto the ground, and a burst stacks a score of
// fireballs: any blue in them would add up to a white blob, which on snow
// is no more to be seen than nothing.
Rgb FireRamp(double i) {
  const Rgb stops[5] = {{0, 0, 0}, {96, 12, 0}, {176, 40, 0}, {228, 92, 0}, {250, 150, 0}};
  i = std::fmin(1.0, std::fmax(0.0, i)) * 4;
  const int k = std::min(3, static_cast<int>(i));
  return Mix(stops[k], stops[k + 1], i - k);
}

// A fireball over its life: t 0 (flash) .. 1 (gone). A burst throws a ring
// of them from one point, so each stays well inside its cell: a ring of
// separate balls keeps its shape where a ring of cell-wide ones would add up
// to one glaring disc.
void Fireball(Canvas& cv, double t, uint32_t seed) {
  const double c = cv.w / 2.0, r = cv.w / 2.0 * (0.3 + 0.4 * std::sqrt(t));
  for (int y = 0; y < cv.h; y++)
    for (int x = 0; x < cv.w; x++) {
      const double dx = x + 0.5 - c, dy = y + 0.5 - c;
      const double n = Fbm(x * 4.0 / cv.w, y * 4.0 / cv.w, seed, 4);
      const double d = std::hypot(dx, dy) / (r * (0.7 + 0.6 * n));
      if (d >= 1) continue;
      double i = (1 - d * d) * (0.5 + 0.8 * n) * (1.0 - t * 0.8);
      // Late frames burn out from the middle into a ring of embers.
      if (t > 0.45) i *= 0.45 + 0.55 * std::min(1.0, d / (t - 0.2));
      const Rgb col = FireRamp(i);
      if (col.r + col.g + col.b > 30) AddLight(cv, x, y, col);
    }
}

Canvas Explosion(int type, int f) {
  const FrameRun& run = kExplosionRuns[type];
  Canvas cv(run.w, run.h);
  const double t = f / static_cast<double>(run.frames);
  const double c = run.w / 2.0;
  if (type == 0 || type == 1) {
    Fireball(cv, t, 400 + type * 10);
  } else if (type == 2) {
    // A burning fragment turning end over end, with its smoke trail behind.
    Streak(cv, 1, c, c, 3.5 * (1 - t * 0.5), kOrange * (1 - t * 0.6), kDeepRed * 0.3);
    Canvas chunk(run.w, run.h);
    Mask m(run.w, run.h);
    const double a = f * 0.785;
    std::vector<Pt> pts;
    for (int i = 0; i < 5; i++) {
      const double b = a + i * 1.2566, rr = (i % 2 ? 4.5 : 6.0) * (1 - t * 0.3);
      pts.push_back({c + 4 + std::cos(b) * rr, c + std::sin(b) * rr});
    }
    m.Poly(pts);
    Fill(chunk, m, Mix(FireRamp(1), kDeepRed, t));
    Glow(chunk, c + 4, c, 5, FireRamp(1) * (1 - t), kOrange * 0.3);
    cv.Draw(chunk, 0, 0);
  } else {
    // Spark: a bright streak that shortens and cools.
    Streak(cv, 2 + 3 * t, 18 - 4 * t, c, 2.2 - t, Mix(FireRamp(1), kOrange, t),
           kOrange * (0.5 - t * 0.4));
  }
  return cv;
}

}  // namespace

Bitmap DrawExplosionSheet() {
  Sheet sheet(360, 150);
  for (int t = 0; t < 4; t++)
    for (int f = 0; f < kExplosionRuns[t].frames; f++)
      sheet.Place(Explosion(t, f), RunBox(kExplosionRuns[t], f));
  return sheet.Image();
}
