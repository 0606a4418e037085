/*
 * Builds the pieces of tanks, guns and buildings from Masks. Each helper shapes a Mask, then
 * either hands it to Paint with a Material or darkens and colours what the mask covers through
 * Tint or Fill. Each later call paints over earlier ones, so callers draw parts from back to
 * front. Stripes and Camo only change pixels the canvas already covers, and MaskOf copies that
 * coverage, so all three must run after the shapes they work on.
 */
#include "parts.h"

#include <cmath>

// Grain 2 and gloss 0.25 are fixed here; the other Material fields keep their defaults.
void Solid(Canvas& cv, const Mask& mk, Rgb col, double bevel, double noise, uint32_t seed) {
  Material m;
  m.base = col;
  m.bevel = bevel;
  m.noise = noise;
  m.grain = 2.0;
  m.seed = seed;
  m.gloss = 0.25;
  Paint(cv, mk, m);
}

void Treads(Canvas& cv, double x0, double y0, double x1, double y1) {
  Mask mk(cv.w, cv.h);
  mk.RoundRect(x0, y0, x1, y1, 2.5);
  Solid(cv, mk, pal::kTrack, 2, 0.1, 3);
  // Track links: a groove every 3 pixels, grousers lighter at the edges.
  for (double x = x0 + 2; x < x1 - 1; x += 3) {
    Mask g(cv.w, cv.h);
    g.Rect(x, y0 + 1, x + 1, y1 - 1);
    Tint(cv, g, 0.55);
  }
  Mask rim(cv.w, cv.h);
  // A one-pixel strip just inside the top edge is lightened.
  rim.Rect(x0 + 1, y0 + 1, x1 - 1, y0 + 2);
  Tint(cv, rim, 1.35);
}

void Barrel(Canvas& cv, Pt from, Pt to, double radius, Rgb col, bool brake) {
  Mask mk(cv.w, cv.h);
  mk.Capsule(from.x, from.y, to.x, to.y, radius);
  if (brake) {
    // The brake is a collar from 4 down to 0.5 pixels behind the muzzle, along the barrel's unit
    // direction, and 1.2 pixels wider than the barrel.
    const double dx = to.x - from.x, dy = to.y - from.y, len = std::hypot(dx, dy);
    const double ux = dx / len, uy = dy / len;
    const double r = radius + 1.2;
    mk.Capsule(to.x - ux * 4, to.y - uy * 4, to.x - ux * 0.5, to.y - uy * 0.5, r);
  }
  Material m;
  m.base = col;
  m.bevel = radius + 0.6;
  m.gloss = 0.5;
  Paint(cv, mk, m);
  // Bore.
  Mask bore(cv.w, cv.h);
  // The bore sits 1% of the barrel's length back from the muzzle, with a radius of 45% of the
  // barrel's (never below 0.6). And keeps it inside the barrel's shape.
  bore.Ellipse(to.x - (to.x - from.x) * 0.01, to.y - (to.y - from.y) * 0.01,
               std::max(0.6, radius * 0.45), std::max(0.6, radius * 0.45));
  bore.And(mk);
  Tint(cv, bore, 0.35);
}

void Dome(Canvas& cv, double cx, double cy, double rx, double ry, Rgb col) {
  Mask mk(cv.w, cv.h);
  mk.Ellipse(cx, cy, rx, ry);
  Material m;
  m.base = col;
  m.bevel = std::min(rx, ry) * 0.9;
  m.relief = 0.9;
  m.gloss = 0.4;
  m.noise = 0.08;
  m.grain = 2;
  Paint(cv, mk, m);
}

void Hatch(Canvas& cv, double cx, double cy, double r, Rgb col) {
  Mask mk(cv.w, cv.h);
  mk.Ellipse(cx, cy, r, r);
  Material m;
  m.base = col * 0.85;
  m.bevel = 1.2;
  m.relief = 1.0;
  Paint(cv, mk, m);
  Mask ring(cv.w, cv.h);
  ring.Ring(cx, cy, r - 0.2, r + 0.8);
  Tint(cv, ring, 0.6);
}

void Rivets(Canvas& cv, const std::vector<Pt>& at, Rgb col) {
  for (const Pt& p : at) {
    // The shadow pixel down and to the right is only set where On holds there.
    const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
    cv.Set(x, y, col * 1.35);
    if (cv.On(x + 1, y + 1)) cv.Set(x + 1, y + 1, col * 0.55);
  }
}

void Groove(Canvas& cv, double x0, double y0, double x1, double y1, double depth) {
  Mask mk(cv.w, cv.h);
  mk.Capsule(x0, y0, x1, y1, 0.5);
  Tint(cv, mk, depth);
}

void Lamp(Canvas& cv, double cx, double cy, double r, Rgb col) {
  Mask halo(cv.w, cv.h);
  halo.Ellipse(cx, cy, r + 1, r + 1);
  Fill(cv, halo, col * 0.55);
  Mask core(cv.w, cv.h);
  core.Ellipse(cx, cy, r, r);
  Fill(cv, core, col);
  cv.Set(static_cast<int>(cx - r * 0.3), static_cast<int>(cy - r * 0.3),
         Mix(col, Rgb{255, 255, 255}, 0.7));
}

void Grille(Canvas& cv, double x0, double y0, double x1, double y1, int n, bool across) {
  for (int i = 0; i < n; i++) {
    Mask mk(cv.w, cv.h);
    if (across) {
      // Slots are centred in n equal bands and are one pixel wide; for example, from 11 to 21 with
      // n 5, the centres are 12, 14, 16, 18 and 20.
      const double x = x0 + (x1 - x0) * (i + 0.5) / n;
      mk.Rect(x - 0.5, y0, x + 0.5, y1);
    } else {
      const double y = y0 + (y1 - y0) * (i + 0.5) / n;
      mk.Rect(x0, y - 0.5, x1, y + 0.5);
    }
    Tint(cv, mk, 0.5);
  }
}

void Stripes(Canvas& cv, const Mask& where, Rgb a, Rgb b, double width) {
  for (int y = 0; y < cv.h; y++)
    for (int x = 0; x < cv.w; x++)
      if (where.At(x, y) && cv.On(x, y)) {
        // Bands run diagonally along x + y, width pixels apart, alternating a and b.
        const int band = static_cast<int>(std::floor((x + y) / width));
        const Rgb base = (band & 1) ? b : a;
        // Keep the shading already painted, change the colour under it.
        const Rgb old = cv.Get(x, y);
        // lum is the mean channel over 128, clamped to 0.4..1.5, so a mid-grey pixel of 128 takes
        // the band colour unchanged.
        const double lum = (old.r + old.g + old.b) / 3 / 128.0;
        cv.Set(x, y, base * std::min(1.5, std::max(0.4, lum)));
      }
}

Mask MaskOf(const Canvas& cv) {
  Mask mk(cv.w, cv.h);
  // The coverage flags are copied one for one, so the mask has the canvas's size.
  for (int i = 0; i < cv.w * cv.h; i++) mk.m[i] = cv.on[i];
  return mk;
}

void Camo(Canvas& cv, const Mask& where, Rgb shade, uint32_t seed, double scale) {
  for (int y = 0; y < cv.h; y++)
    for (int x = 0; x < cv.w; x++) {
      if (!where.At(x, y) || !cv.On(x, y)) continue;
      const double n = Fbm(x / scale, y / scale, seed, 3);
      // Only pixels where the noise reaches 0.56 are darkened. Each channel is multiplied by shade
      // / 255, so a shade of 255 leaves that channel unchanged.
      if (n < 0.56) continue;
      const Rgb c = cv.Get(x, y);
      cv.Set(x, y, {c.r * shade.r / 255, c.g * shade.g / 255, c.b * shade.b / 255});
    }
}
