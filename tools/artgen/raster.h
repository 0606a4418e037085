// A small software raster for drawing the game's pictures: colours, shape
// masks, relief shading and value noise. Everything is deterministic.
#pragma once
#include <cstdint>
#include <vector>

struct Rgb {
  double r = 0, g = 0, b = 0;
};

Rgb operator*(Rgb c, double k);
Rgb operator+(Rgb a, Rgb b);
Rgb Mix(Rgb a, Rgb b, double t);
Rgb Hex(uint32_t rgb);
// Clamped to 0..255; pure black is the colour key, so it becomes 0x010101.
uint32_t Pack(Rgb c);

// A picture in the making: colour plus coverage.
struct Canvas {
  int w = 0, h = 0;
  std::vector<Rgb> c;
  std::vector<uint8_t> on;
  Canvas(int width, int height);
  bool In(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
  bool On(int x, int y) const { return In(x, y) && on[y * w + x]; }
  Rgb Get(int x, int y) const { return c[y * w + x]; }
  void Set(int x, int y, Rgb col);
  void Clear(int x, int y);
  void Draw(const Canvas& src, int dx, int dy);  // covered pixels of src on top
};

struct Pt {
  double x, y;
};

// Coverage of shapes, sampled at pixel centres.
struct Mask {
  int w = 0, h = 0;
  std::vector<uint8_t> m;
  Mask(int width, int height);
  bool At(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && m[y * w + x]; }
  Mask& Rect(double x0, double y0, double x1, double y1, bool add = true);
  Mask& RoundRect(double x0, double y0, double x1, double y1, double r, bool add = true);
  Mask& Ellipse(double cx, double cy, double rx, double ry, bool add = true);
  Mask& Ring(double cx, double cy, double r0, double r1, bool add = true);
  Mask& Poly(const std::vector<Pt>& pts, bool add = true);
  Mask& Capsule(double x0, double y0, double x1, double y1, double radius, bool add = true);
  Mask& And(const Mask& other);
  Mask& Or(const Mask& other);
  Mask& Minus(const Mask& other);
  Mask Grow(int by) const;
  int Count() const;
};

// Relief shading: the shape rises over `bevel` pixels from its edge and is lit
// from the upper left. `noise` roughens the surface.
struct Material {
  Rgb base;
  double bevel = 3;
  double relief = 1.0;
  double noise = 0.0;
  double grain = 1.0;  // noise feature size in pixels
  uint32_t seed = 1;
  double gloss = 0.0;  // bright rim where the slope faces the light
};

void Paint(Canvas& cv, const Mask& mask, const Material& mat);
void Fill(Canvas& cv, const Mask& mask, Rgb col);
// Multiplies covered colour under the mask (shadows, panel lines, wear).
void Tint(Canvas& cv, const Mask& mask, double factor);
// Opaque dark ring round everything covered, so sprites read on any ground.
void Outline(Canvas& cv, Rgb col);
void Line(Canvas& cv, double x0, double y0, double x1, double y1, Rgb col, double width = 1.0);

// Noise in 0..1.
double Hash(int x, int y, uint32_t seed);
double ValueNoise(double x, double y, uint32_t seed);
double Fbm(double x, double y, uint32_t seed, int octaves = 4);

// Canvas turned by a quarter turn clockwise (k times) or mirrored.
Canvas Rotate90(const Canvas& src, int k);
Canvas MirrorY(const Canvas& src);
