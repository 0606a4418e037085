// Shared palette and the pieces tanks, guns and buildings are made of. All
// directional pieces face +x: heading 0 points right.
#pragma once
#include <vector>

#include "raster.h"

namespace pal {
const Rgb kOutline = {10, 12, 14};
const Rgb kTrack = {58, 56, 54};
const Rgb kPlayer = {86, 132, 176};
const Rgb kPlayerDark = {48, 72, 100};
const Rgb kPlayerGlow = {90, 230, 255};
const Rgb kOlive = {126, 128, 70};
// Hulls keep to muted earth colours, darker than sand and snow, so that no
// bright bullet can hide on one.
const Rgb kTan = {150, 130, 90};
const Rgb kRust = {146, 90, 66};
const Rgb kHeavy = {92, 104, 64};
const Rgb kGunmetal = {84, 90, 98};
const Rgb kConcrete = {138, 134, 124};
const Rgb kRed = {210, 50, 36};
const Rgb kRedGlow = {255, 90, 60};
const Rgb kYellow = {230, 190, 50};
const Rgb kSteel = {120, 126, 132};
}  // namespace pal

// A track running along x, from (x0, y0) to (x1, y1).
void Treads(Canvas& cv, double x0, double y0, double x1, double y1);
// A gun barrel from `from` to `to`; `brake` adds a muzzle brake.
void Barrel(Canvas& cv, Pt from, Pt to, double radius, Rgb col, bool brake = true);
// Shaded solid of a mask in a colour, with relief.
void Solid(Canvas& cv, const Mask& mk, Rgb col, double bevel = 3, double noise = 0.12,
           uint32_t seed = 7);
void Dome(Canvas& cv, double cx, double cy, double rx, double ry, Rgb col);
void Hatch(Canvas& cv, double cx, double cy, double r, Rgb col);
void Rivets(Canvas& cv, const std::vector<Pt>& at, Rgb col);
// A dark groove between panels.
void Groove(Canvas& cv, double x0, double y0, double x1, double y1, double depth = 0.65);
// A small bright lamp with a halo.
void Lamp(Canvas& cv, double cx, double cy, double r, Rgb col);
// Vents: n dark slots across a rectangle.
void Grille(Canvas& cv, double x0, double y0, double x1, double y1, int n, bool across);
// Hazard stripes in a rectangle.
void Stripes(Canvas& cv, const Mask& where, Rgb a, Rgb b, double width);
Mask MaskOf(const Canvas& cv);
// Two-tone camouflage blotches over what is painted under the mask.
void Camo(Canvas& cv, const Mask& where, Rgb shade, uint32_t seed, double scale = 9);
