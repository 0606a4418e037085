/*
 * Builds pictures in two layers. A Mask records which pixels a shape covers by testing each pixel
 * centre; shapes chain on one mask, can cut holes with add false, and combine with And, Or and
 * Minus. Paint, Fill, Tint and Line then turn a mask into colour on a Canvas, whose on flags say
 * which pixels hold colour. Paint lights a height field derived from each pixel's distance to the
 * mask edge. Hash, ValueNoise and Fbm give noise in 0..1 from integer mixing, so a given seed
 * yields the same picture every run.
 */
#include "raster.h"

#include <algorithm>
#include <cmath>

Rgb operator*(Rgb c, double k) { return {c.r * k, c.g * k, c.b * k}; }
Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
Rgb Mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb Hex(uint32_t rgb) {
  return {static_cast<double>((rgb >> 16) & 0xFF), static_cast<double>((rgb >> 8) & 0xFF),
          static_cast<double>(rgb & 0xFF)};
}

// Rounds each channel and clamps it to 0..255 before packing as 0x00RRGGBB, so {300, -4, 127.5}
// packs to 0xFF0080; a zero result is turned into 0x010101.
uint32_t Pack(Rgb c) {
  auto ch = [](double v) {
    const int i = static_cast<int>(std::lround(v));
    return static_cast<uint32_t>(std::clamp(i, 0, 255));
  };
  const uint32_t out = ch(c.r) << 16 | ch(c.g) << 8 | ch(c.b);
  return out == 0 ? 0x010101 : out;
}

Canvas::Canvas(int width, int height)
    : w(width), h(height), c(width * height), on(width * height, 0) {}

void Canvas::Set(int x, int y, Rgb col) {
  if (!In(x, y)) return;
  c[y * w + x] = col;
  on[y * w + x] = 1;
}

void Canvas::Clear(int x, int y) {
  if (In(x, y)) on[y * w + x] = 0;
}

// Only covered pixels of src are copied, so its uncovered parts leave what lies below; Set clips
// whatever falls off this canvas.
void Canvas::Draw(const Canvas& src, int dx, int dy) {
  for (int y = 0; y < src.h; y++)
    for (int x = 0; x < src.w; x++)
      if (src.on[y * src.w + x]) Set(x + dx, y + dy, src.c[y * src.w + x]);
}

Mask::Mask(int width, int height) : w(width), h(height), m(width * height, 0) {}

namespace {

// Scans the shape's bounding box, widened by one pixel each side and clamped to the mask, and sets
// or clears each pixel whose centre the predicate accepts. For Rect(2, 2, 4, 4) it scans pixels
// 1..5 with centres 1.5..5.5, and only pixels 2 and 3 pass on each axis.
template <class Inside>
void Cover(Mask& mk, double x0, double y0, double x1, double y1, bool add, Inside inside) {
  const int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1);
  const int iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
  const int ix1 = std::min(mk.w - 1, static_cast<int>(std::ceil(x1)) + 1);
  const int iy1 = std::min(mk.h - 1, static_cast<int>(std::ceil(y1)) + 1);
  for (int y = iy0; y <= iy1; y++)
    for (int x = ix0; x <= ix1; x++)
      if (inside(x + 0.5, y + 0.5)) mk.m[y * mk.w + x] = add ? 1 : 0;
}

}  // namespace

Mask& Mask::Rect(double x0, double y0, double x1, double y1, bool add) {
  Cover(*this, x0, y0, x1, y1, add,
        [&](double x, double y) { return x >= x0 && x < x1 && y >= y0 && y < y1; });
  return *this;
}

Mask& Mask::RoundRect(double x0, double y0, double x1, double y1, double r, bool add) {
  Cover(*this, x0, y0, x1, y1, add, [&](double x, double y) {
    if (x < x0 || x >= x1 || y < y0 || y >= y1) return false;
    // The nearest point of the rectangle shrunk by r, measured against r, rounds the corners with
    // radius r and leaves the straight sides in place.
    const double cx = std::clamp(x, x0 + r, x1 - r), cy = std::clamp(y, y0 + r, y1 - r);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
  });
  return *this;
}

Mask& Mask::Ellipse(double cx, double cy, double rx, double ry, bool add) {
  Cover(*this, cx - rx, cy - ry, cx + rx, cy + ry, add, [&](double x, double y) {
    const double u = (x - cx) / rx, v = (y - cy) / ry;
    return u * u + v * v <= 1.0;
  });
  return *this;
}

Mask& Mask::Ring(double cx, double cy, double r0, double r1, bool add) {
  Cover(*this, cx - r1, cy - r1, cx + r1, cy + r1, add, [&](double x, double y) {
    const double d = std::hypot(x - cx, y - cy);
    return d >= r0 && d <= r1;
  });
  return *this;
}

Mask& Mask::Poly(const std::vector<Pt>& pts, bool add) {
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (const Pt& p : pts) {
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  Cover(*this, x0, y0, x1, y1, add, [&](double x, double y) {
    bool in = false;
    // Even-odd test: each edge crossing the sample's height to its right toggles in, and j trails
    // i so the last point closes onto the first. The y test skips horizontal edges, so the
    // division never divides by zero.
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
      const Pt a = pts[i], b = pts[j];
      if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
  });
  return *this;
}

Mask& Mask::Capsule(double x0, double y0, double x1, double y1, double radius, bool add) {
  const double dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
  Cover(*this, std::min(x0, x1) - radius, std::min(y0, y1) - radius, std::max(x0, x1) + radius,
        std::max(y0, y1) + radius, add, [&](double x, double y) {
          // Distance to the nearest point of the segment; a zero-length segment gives a disc round
          // (x0, y0).
          double t = len2 > 0 ? ((x - x0) * dx + (y - y0) * dy) / len2 : 0;
          t = std::clamp(t, 0.0, 1.0);
          const double px = x0 + dx * t - x, py = y0 + dy * t - y;
          return px * px + py * py <= radius * radius;
        });
  return *this;
}

// Indexes o.m at the same positions as m, so o must have the same width and height.
Mask& Mask::And(const Mask& o) {
  for (size_t i = 0; i < m.size(); i++) m[i] = m[i] && o.m[i];
  return *this;
}
Mask& Mask::Or(const Mask& o) {
  for (size_t i = 0; i < m.size(); i++) m[i] = m[i] || o.m[i];
  return *this;
}
Mask& Mask::Minus(const Mask& o) {
  for (size_t i = 0; i < m.size(); i++) m[i] = m[i] && !o.m[i];
  return *this;
}

// Dilates by a disc of radius by, reading coverage from *this rather than out so new pixels do not
// spread further in the same pass; by 0 or below changes nothing.
Mask Mask::Grow(int by) const {
  Mask out = *this;
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      if (m[y * w + x]) continue;
      for (int dy = -by; dy <= by && !out.m[y * w + x]; dy++)
        for (int dx = -by; dx <= by; dx++)
          if (dx * dx + dy * dy <= by * by && At(x + dx, y + dy)) {
            out.m[y * w + x] = 1;
            break;
          }
    }
  return out;
}

int Mask::Count() const {
  int n = 0;
  for (uint8_t v : m) n += v;
  return n;
}

namespace {

// Distance from each covered pixel to the nearest uncovered one (two-pass
// chamfer, 1 and 1.41), capped.
std::vector<double> EdgeDistance(const Mask& mk, double cap) {
  const int w = mk.w, h = mk.h;
  std::vector<double> d(w * h, 0.0);
  // Pixels beyond the image read as 0, so the image border counts as an edge. The forward pass
  // takes left and upper neighbours and the backward pass right and lower ones; a pixel beside an
  // uncovered one ends at 1, one touching it only diagonally at 1.414.
  for (int i = 0; i < w * h; i++) d[i] = mk.m[i] ? cap : 0.0;
  auto at = [&](int x, int y) { return (x < 0 || y < 0 || x >= w || y >= h) ? 0.0 : d[y * w + x]; };
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      if (!mk.m[y * w + x]) continue;
      double v = d[y * w + x];
      v = std::min({v, at(x - 1, y) + 1, at(x, y - 1) + 1, at(x - 1, y - 1) + 1.414,
                    at(x + 1, y - 1) + 1.414});
      d[y * w + x] = v;
    }
  for (int y = h - 1; y >= 0; y--)
    for (int x = w - 1; x >= 0; x--) {
      if (!mk.m[y * w + x]) continue;
      double v = d[y * w + x];
      v = std::min({v, at(x + 1, y) + 1, at(x, y + 1) + 1, at(x + 1, y + 1) + 1.414,
                    at(x - 1, y + 1) + 1.414});
      d[y * w + x] = v;
    }
  return d;
}

}  // namespace

void Paint(Canvas& cv, const Mask& mk, const Material& mat) {
  // Bevel is held at 0.5 or more because it divides below; the cap bevel + 2 lies past distance
  // bevel + 0.5, where the height stops rising.
  const double bevel = std::max(0.5, mat.bevel);
  const std::vector<double> d = EdgeDistance(mk, bevel + 2);
  auto height = [&](int x, int y) {
    if (!mk.At(x, y)) return 0.0;
    // With bevel 3 and relief 1, an edge pixel at distance 1 gets t = 0.5 / 3 and height sin(0.26)
    // * 3 = 0.78; from distance 3.5 inward the height is the full 3.
    const double t = std::min(1.0, (d[y * mk.w + x] - 0.5) / bevel);
    return std::sin(t * 1.5707963) * bevel * mat.relief;
  };
  const double lx = -0.55, ly = -0.65, lz = 0.52;
  for (int y = 0; y < mk.h; y++)
    for (int x = 0; x < mk.w; x++) {
      if (!mk.m[y * mk.w + x]) continue;
      const double gx = (height(x + 1, y) - height(x - 1, y)) / 2;
      const double gy = (height(x, y + 1) - height(x, y - 1)) / 2;
      const double nlen = std::sqrt(gx * gx + gy * gy + 1);
      // Flat ground gives exactly lz, so dividing by lz keeps its base colour (k = 1). Slopes
      // rising to the right or downward face up-left and score higher: a rising gx adds 0.55 * gx.
      const double lambert = (-gx * lx - gy * ly + lz) / nlen;
      double k = std::clamp(lambert / lz, 0.35, 1.7);
      if (mat.gloss > 0 && lambert > lz * 1.15) k += mat.gloss * (lambert / lz - 1.15);
      if (mat.noise > 0)
        k *= 1.0 + mat.noise * (Fbm(x / mat.grain, y / mat.grain, mat.seed, 3) - 0.5);
      cv.Set(x, y, mat.base * k);
    }
}

void Fill(Canvas& cv, const Mask& mk, Rgb col) {
  for (int y = 0; y < mk.h; y++)
    for (int x = 0; x < mk.w; x++)
      if (mk.m[y * mk.w + x]) cv.Set(x, y, col);
}

void Tint(Canvas& cv, const Mask& mk, double factor) {
  for (int y = 0; y < mk.h; y++)
    for (int x = 0; x < mk.w; x++)
      if (mk.m[y * mk.w + x] && cv.On(x, y)) cv.c[y * cv.w + x] = cv.c[y * cv.w + x] * factor;
}

// Marks first and writes afterwards, so new pixels do not count as covered for their neighbours;
// the ring stays one pixel thick and skips pixels that touch coverage only diagonally.
void Outline(Canvas& cv, Rgb col) {
  std::vector<uint8_t> add(cv.w * cv.h, 0);
  for (int y = 0; y < cv.h; y++)
    for (int x = 0; x < cv.w; x++)
      if (!cv.On(x, y) &&
          (cv.On(x - 1, y) || cv.On(x + 1, y) || cv.On(x, y - 1) || cv.On(x, y + 1)))
        add[y * cv.w + x] = 1;
  for (int i = 0; i < cv.w * cv.h; i++)
    if (add[i]) {
      cv.c[i] = col;
      cv.on[i] = 1;
    }
}

void Line(Canvas& cv, double x0, double y0, double x1, double y1, Rgb col, double width) {
  Mask mk(cv.w, cv.h);
  mk.Capsule(x0, y0, x1, y1, width / 2);
  Fill(cv, mk, col);
}

// Wrapping 32-bit multiplies and xor-shifts, then the low 24 bits over 2^24 give a value in [0,
// 1).
double Hash(int x, int y, uint32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  return (h & 0xFFFFFF) / 16777216.0;
}

double ValueNoise(double x, double y, uint32_t seed) {
  const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  double fx = x - ix, fy = y - iy;
  // The 3t^2 - 2t^3 fade removes kinks at cell borders; a bilinear blend of the four corner hashes
  // stays within their range.
  fx = fx * fx * (3 - 2 * fx);
  fy = fy * fy * (3 - 2 * fy);
  const double a = Hash(ix, iy, seed), b = Hash(ix + 1, iy, seed);
  const double c = Hash(ix, iy + 1, seed), d = Hash(ix + 1, iy + 1, seed);
  return a + (b - a) * fx + (c - a) * fy + (a - b - c + d) * fx * fy;
}

// Each octave runs at 2.03 times the previous frequency with half the amplitude and its own seed;
// with 3 octaves the weights 0.5, 0.25 and 0.125 are divided by 0.875, keeping the sum in 0..1.
double Fbm(double x, double y, uint32_t seed, int octaves) {
  double sum = 0, amp = 0.5, norm = 0;
  for (int i = 0; i < octaves; i++) {
    sum += ValueNoise(x, y, seed + i * 101) * amp;
    norm += amp;
    x *= 2.03;
    y *= 2.03;
    amp *= 0.5;
  }
  return sum / norm;
}

Canvas Rotate90(const Canvas& src, int k) {
  Canvas out = src;
  // k & 3 maps any k, negative included, to 0..3 turns, so -1 acts as 3. Each turn swaps width and
  // height and sends (x, y) to (h - 1 - y, x): in a 4 by 2 canvas, (0, 0) lands at (1, 0).
  for (int i = 0; i < (k & 3); i++) {
    Canvas next(out.h, out.w);
    for (int y = 0; y < out.h; y++)
      for (int x = 0; x < out.w; x++)
        if (out.On(x, y)) next.Set(out.h - 1 - y, x, out.Get(x, y));
    out = next;
  }
  return out;
}

Canvas MirrorY(const Canvas& src) {
  Canvas out(src.w, src.h);
  for (int y = 0; y < src.h; y++)
    for (int x = 0; x < src.w; x++)
      if (src.On(x, y)) out.Set(x, src.h - 1 - y, src.Get(x, y));
  return out;
}
