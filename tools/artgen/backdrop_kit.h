// Pieces the full-screen pictures share.
#pragma once
#include "raster.h"

// A unit's picture scaled up `k` times as a flat silhouette in `tint`,
// shaded by the original's brightness.
Canvas Enlarged(const Canvas& src, int k, Rgb tint);
// The steel frame round the whole 640 x 480 screen.
void ScreenBorder(Canvas& cv);
// Darkens [x0,x1) x [y0,y1) to `keep` of its brightness, with a faint rim
// line above and below, so white text over it reads.
void TextPlate(Canvas& cv, int x0, int y0, int x1, int y1, double keep, Rgb rim);
