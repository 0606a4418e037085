// The player's gun shots and hit flash, the bomb's target mark, shell and
// blast, and the enemy grenade with its blast.
#include <cmath>

#include "glow.h"
#include "parts.h"
#include "sheet.h"
#include "sheets.h"

using namespace light;

namespace {

Canvas GunShot(int f) {
  Canvas cv(32, 32);
  if (f == 0) {
    Glow(cv, 16, 16, 9, kWhite, kCyan * 0.6, 0.7);
  } else if (f <= 4) {
    // Tracer: a bright head with a short trail; the in-between frames pulse.
    const double pulse = 1.0 + 0.12 * ((f - 1) % 2);
    Streak(cv, 4, 25, 16, 3.2 * pulse, kWhite, kBlue * 0.7);
    Glow(cv, 24, 16, 6 * pulse, kCyan * 0.9, kBlue * 0.4);
  } else {
    // Hit flash: a star that opens into a fading ring.
    const double k = f - 5;
    Glow(cv, 16, 16, 8 + 3 * k, Mix(kWhite, kCyan, k * 0.5) * (1 - 0.35 * k), kBlue * 0.4, 0.6);
    GlowRing(cv, 16, 16, 5 + 5 * k, 2.2, kCyan * (0.9 - 0.25 * k));
    for (int i = 0; i < 4; i++) {
      const double a = i * 1.5708 + k * 0.4;
      for (double r = 0; r < 13 - k * 2; r += 0.5)
        AddLight(cv, static_cast<int>(16 + std::cos(a) * r), static_cast<int>(16 + std::sin(a) * r),
                 kCyan * ((1 - r / 13) * (1 - 0.3 * k)));
    }
  }
  return cv;
}

Canvas Reticle() {
  Canvas cv(30, 30);
  const Rgb green = {120, 255, 140};
  Mask ring(30, 30);
  ring.Ring(15, 15, 10.5, 12.5);
  for (int i = 0; i < 4; i++) {
    Mask gap(30, 30);
    gap.Rect(i % 2 ? 12.5 : 0, i % 2 ? 0 : 12.5, i % 2 ? 17.5 : 30, i % 2 ? 30 : 17.5);
    ring.Minus(gap);
  }
  Fill(cv, ring, green);
  Mask ticks(30, 30);
  ticks.Rect(14, 1, 16, 9).Rect(14, 21, 16, 29).Rect(1, 14, 9, 16).Rect(21, 14, 29, 16);
  Fill(cv, ticks, green * 0.9);
  Mask dot(30, 30);
  dot.Rect(14, 14, 16, 16);
  Fill(cv, dot, kWhite);
  Outline(cv, Rgb{10, 40, 16});
  return cv;
}

// A shell seen from above, bigger the higher it flies (frame 3 the peak).
Canvas Shell(int f, Rgb body, Rgb glow) {
  Canvas cv(9, 10);
  const double size[6] = {0, 2.2, 3.0, 3.8, 3.0, 2.3};
  const double r = size[f];
  Glow(cv, 4.5, 5, r + 1.3, glow, glow * 0.4);
  Mask m(9, 10);
  m.Ellipse(4.5, 5, r, r);
  Solid(cv, m, body, r, 0, 1);
  cv.Set(static_cast<int>(4.5 - r * 0.4), static_cast<int>(5 - r * 0.4), kWhite);
  return cv;
}

// A blast of growing rings over `frame` 0..3; the game scales it up as it grows.
Canvas Blast(int f, Rgb hot, Rgb ring, Rgb edge) {
  Canvas cv(103, 103);
  const double c = 51.5, fade = 1.0 - 0.24 * f;
  Glow(cv, c, c, 34 + 4 * f, hot * fade * (f == 0 ? 1.0 : 0.7), ring * 0.5 * fade, 0.8);
  GlowRing(cv, c, c, 36 + 4 * f, 7 - f, ring * fade);
  GlowRing(cv, c, c, 46 + f * 1.2, 3.5, edge * fade);
  for (int i = 0; i < 16; i++) {
    const double a = i * 0.3927 + f * 0.1, r0 = 20 + (i % 3) * 5;
    for (double r = r0; r < 48; r += 0.7)
      AddLight(cv, static_cast<int>(c + std::cos(a) * r), static_cast<int>(c + std::sin(a) * r),
               hot * (0.35 * fade * (1 - (r - r0) / (48 - r0))));
  }
  return cv;
}
}  // namespace

Bitmap DrawShotSheet() {
  Sheet sheet(420, 352);
  const FrameRun* runs[] = {&kGunShotRun,   &kTargetMarkRun, &kShellRun,
                            &kBombBlastRun, &kGrenadeRun,    &kGrenadeBlastRun};
  for (const FrameRun* run : runs)
    for (int f = 0; f < run->frames; f++) sheet.Reserve(RunBox(*run, f));
  for (int f = 0; f < kGunShotRun.frames; f++) sheet.Place(GunShot(f), RunBox(kGunShotRun, f));
  sheet.Place(Reticle(), RunBox(kTargetMarkRun, 0));
  for (int f = 1; f <= kShellRun.frames; f++) {
    sheet.Place(Shell(f, pal::kPlayer * 1.2, kCyan * 0.7), RunBox(kShellRun, f - 1));
    sheet.Place(Shell(f, Rgb{120, 110, 90}, kOrange * 0.8), RunBox(kGrenadeRun, f - 1));
  }
  for (int f = 0; f < kBombBlastRun.frames; f++) {
    sheet.Place(Blast(f, kWhite, kCyan, kBlue), RunBox(kBombBlastRun, f));
    // Fire with no blue in it, so the blast stays fire-coloured on snow.
    sheet.Place(Blast(f, Rgb{255, 176, 0}, Rgb{255, 104, 0}, Rgb{180, 28, 0}),
                RunBox(kGrenadeBlastRun, f));
  }
  return sheet.Image();
}
