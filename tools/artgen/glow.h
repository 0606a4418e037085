// Light effects: soft radial glows, rings and streaks for shots and blasts.
#pragma once
#include "raster.h"

// Light colours shared by shots, bullets, blasts and fire.
namespace light {
inline const Rgb kWhite = {255, 255, 255};
inline const Rgb kCyan = {80, 220, 255};
inline const Rgb kBlue = {40, 90, 255};
inline const Rgb kYellowHot = {255, 230, 120};
inline const Rgb kOrange = {255, 130, 30};
inline const Rgb kDeepRed = {170, 30, 10};
}  // namespace light

// Radial glow: `inner` at the centre fading to `outer` at radius r; pixels
// fainter than the cut-off stay uncovered (transparent).
void Glow(Canvas& cv, double cx, double cy, double r, Rgb inner, Rgb outer, double power = 1.0);
// A glowing ring of radius r and half-thickness t.
void GlowRing(Canvas& cv, double cx, double cy, double r, double t, Rgb col);
// A tapered streak along x from x0 to x1 (bright head at x1).
void Streak(Canvas& cv, double x0, double x1, double cy, double halfWidth, Rgb head, Rgb tail);
// Adds light on top of what is there (additive, clamped).
void AddLight(Canvas& cv, int x, int y, Rgb col);
