// Metal panels, bezels and display windows for the HUD and title pictures.
#pragma once
#include "raster.h"

// Brushed dark metal filling [x0,x1) x [y0,y1) with a raised rim.
void MetalPanel(Canvas& cv, double x0, double y0, double x1, double y1, Rgb base, uint32_t seed);
// A sunken display window: a bezel `bezel` pixels wide around [x0,x1) x
// [y0,y1) and a dark glass inside (pure black only when `seeThrough`, so what
// is under shows).
void Window(Canvas& cv, int x0, int y0, int x1, int y1, bool seeThrough, int bezel = 3);
