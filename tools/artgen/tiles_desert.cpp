// Stages 7-9: desert, adobe walls, concrete barriers and tank traps.
#include <cmath>

#include "parts.h"
#include "tile_kit.h"
#include "tiles.h"

namespace {

const Rgb kSand = {196, 168, 112};
const Rgb kSandDark = {170, 138, 88};
const Rgb kAdobe = {184, 140, 96};
const Rgb kBarrier = {176, 172, 160};

// Every sand floor starts from the same ground so that they join seamlessly.
Canvas Sand() { return Ground(kSand, kSandDark, 3100, 0.1, 3); }

Canvas Ripples() {
  Canvas cv = Sand();
  for (int y = 0; y < kTile; y++)
    for (int x = 0; x < kTile; x++) {
      // The ripples are a sine in y with a 15-pixel period, bent by a sine in x of period 120 and
      // by tile noise. 15 divides 120 and the other two terms repeat every 120, so ripples
      // continue across tile edges, with brightness swinging by up to 9%.
      const double w = std::sin(
          (y + 6 * std::sin(x * 6.2832 / kTile) + 8 * TileFbm(x, y, 3201, 2, 2)) * 6.2832 / 15);
      cv.Set(x, y, cv.Get(x, y) * (1 + 0.09 * w));
    }
  return cv;
}

Canvas Stones() {
  Canvas cv = Sand();
  for (int i = 0; i < 14; i++) {
    // Each stone takes its position and radius from Hash of its index with a different second
    // argument, so the layout is the same on every run. Its shadow is tinted first, 1.5 pixels
    // down and right, and the stone is painted over it.
    const double x = 8 + Hash(i, 1, 33) * 104, y = 8 + Hash(i, 2, 33) * 104,
                 r = 2 + Hash(i, 3, 33) * 4;
    Mask sh(kTile, kTile);
    sh.Ellipse(x + 1.5, y + 1.5, r, r * 0.8);
    Tint(cv, sh, 0.7);
    Mask st(kTile, kTile);
    st.Ellipse(x, y, r, r * 0.8);
    Solid(cv, st, Rgb{140, 126, 106}, r * 0.7, 0.1, 34 + i);
  }
  return cv;
}

Canvas Tracks() {
  Canvas cv = Sand();
  // Two tyre tracks 9 rows deep run the full width from y 38 and y 74. In each, 2 of every 5
  // columns are darkened to 0.8 and the rest to 0.9 as tread; 5 divides 120, so the tread meets
  // the next tile's.
  for (double y0 : {38.0, 74.0})
    for (int y = static_cast<int>(y0); y < y0 + 9; y++)
      for (int x = 0; x < kTile; x++) cv.Set(x, y, cv.Get(x, y) * ((x % 5) < 2 ? 0.8 : 0.9));
  return cv;
}

Canvas Hardpan() {
  Canvas cv = Ground(Rgb{178, 146, 104}, Rgb{160, 124, 86}, 3500, 0.05, 3);
  for (int y = 0; y < kTile; y++)
    for (int x = 0; x < kTile; x++) {
      const double n = TileFbm(x, y, 3501, 6, 3);
      // Pixels where the noise lies within 0.012 of 0.5 trace thin contour lines, which are
      // darkened as cracks.
      if (std::fabs(n - 0.5) < 0.012) cv.Set(x, y, cv.Get(x, y) * 0.55);
    }
  return cv;
}

// Floor 36: a ring of sandbags, a low obstacle shots fly over.
Canvas Sandbags() {
  Canvas cv = Sand();
  Mask sh(kTile, kTile);
  sh.Rect(13, 13, 114, 114);
  Tint(cv, sh, 0.7);
  for (int side = 0; side < 4; side++)
    for (int i = 0; i < 6; i++) {
      // Each side gets six bags at t = 10, 27, ..., 95: side 0 is the top row at y 10, side 1 the
      // right column at x 96, side 2 the bottom row at y 96 and side 3 the left column at x 10.
      const double t = 10 + i * 17;
      double x = t, y = 10;
      if (side == 1) x = 96, y = t;
      if (side == 2) x = t, y = 96;
      if (side == 3) x = 10, y = t;
      Mask bag(kTile, kTile);
      bag.RoundRect(x, y, x + 16, y + 14, 5);
      // Hash shades each bag's colour slightly, and each of the 24 bags gets its own seed, 360 to
      // 383.
      Solid(cv, bag, Rgb{150, 130, 90} * (0.92 + 0.1 * Hash(side, i, 36)), 4, 0.2,
            360 + side * 6 + i);
    }
  Mask pit(kTile, kTile);
  pit.Rect(26, 26, 96, 96);
  Tint(cv, pit, 0.85);
  return cv;
}

void Adobe(Canvas& cv, const Block& b, uint32_t seed) {
  TallBlock(cv, b, kAdobe, kAdobe, 16, seed);
  // Parapet, roof beams showing at the edges, and sun-cracked plaster.
  Mask inner(cv.w, cv.h);
  // The parapet leaves a 7-pixel rim, and its area stops 23 above the bottom, 7 pixels above the
  // 16-pixel face.
  inner.Rect(b.x0 + 7, b.y0 + 7, b.x1 - 7, b.y1 - 23);
  Tint(cv, inner, 0.9);
  // Beam ends sit every 22 pixels at y1 - 14 .. y1 - 10, in the upper part of the face.
  for (double x = b.x0 + 14; x < b.x1 - 10; x += 22)
    for (double y : {b.y1 - 16.0}) {
      Mask beam(cv.w, cv.h);
      beam.Rect(x, y + 2, x + 4, y + 6);
      Fill(cv, beam, Rgb{82, 58, 36});
    }
  // The cracks use the same noise-contour test in canvas coordinates, so a two-tile adobe cracks
  // continuously across its cut.
  for (int y = static_cast<int>(b.y0) + 8; y < b.y1 - 24; y++)
    for (int x = static_cast<int>(b.x0) + 8; x < b.x1 - 8; x++)
      if (std::fabs(TileFbm(x, y, seed + 3, 5, 3) - 0.5) < 0.01) cv.Set(x, y, cv.Get(x, y) * 0.7);
}

Canvas Barrier(bool across) {  // tops 34 and 35: two barriers 84 x 45
  Canvas cv(kTile, kTile);
  for (double o : {-30.0, 30.0}) {
    // Two barriers are centred at 30 and 90, each 45 thick and running 84 from 18 to 102; across
    // lays them as horizontal bars, otherwise they stand vertical.
    Block b = across ? Block{18, 60 + o - 22.5, 102, 60 + o + 22.5}
                     : Block{60 + o - 22.5, 18, 60 + o + 22.5, 102};
    TallBlock(cv, b, kBarrier, kBarrier, 12, 3400 + static_cast<int>(o));
    Mask band(kTile, kTile);
    // The striped band sits 12..18 below an across barrier's top, or 14..20 from a vertical one's
    // left, where it stops 12 above the bottom, at the face.
    if (across)
      band.Rect(b.x0, b.y0 + 12, b.x1, b.y0 + 18);
    else
      band.Rect(b.x0 + 14, b.y0, b.x0 + 20, b.y1 - 12);
    Stripes(cv, band, Rgb{200, 60, 40}, Rgb{230, 226, 214}, 6);
  }
  return cv;
}

Canvas Hedgehogs(bool steel) {  // tops 36 and 37: four traps 45 x 45
  Canvas cv(kTile, kTile);
  for (double ox : {30.0, 90.0})
    for (double oy : {30.0, 90.0}) {
      if (steel) {
        Line(cv, ox - 18, oy - 16, ox + 18, oy + 16, Rgb{40, 34, 28}, 5);
        Canvas beam(kTile, kTile);
        Mask a(kTile, kTile);
        a.Capsule(ox - 19, oy - 19, ox + 19, oy + 19, 3.2);
        Solid(beam, a, Rgb{110, 96, 84}, 3, 0.2, 3700);
        Mask b(kTile, kTile);
        b.Capsule(ox + 19, oy - 19, ox - 19, oy + 19, 3.2);
        Solid(beam, b, Rgb{120, 104, 90}, 3, 0.2, 3701);
        Mask c(kTile, kTile);
        c.Capsule(ox, oy - 21, ox, oy + 21, 3.2);
        Solid(beam, c, Rgb{132, 114, 98}, 3, 0.2, 3702);
        cv.Draw(beam, 0, 0);
      } else {
        // A concrete pyramid: four faces lit differently.
        for (int y = static_cast<int>(oy - 22); y < oy + 22; y++)
          for (int x = static_cast<int>(ox - 22); x < ox + 22; x++) {
            // Whichever of |dx| and |dy| is larger picks the face: left 1.15, right 0.7, top 1.3,
            // bottom 0.55, so light comes from the upper left. For example, dx -10 and dy 4 fall
            // on the left face.
            const double dx = x + 0.5 - ox, dy = y + 0.5 - oy;
            double k =
                std::fabs(dx) > std::fabs(dy) ? (dx < 0 ? 1.15 : 0.7) : (dy < 0 ? 1.3 : 0.55);
            k *= 0.92 + 0.16 * TileFbm(x, y, 3710, 8, 2);
            cv.Set(x, y, kBarrier * k);
          }
      }
    }
  return cv;
}

}  // namespace

Canvas DesertFloor(int index) {
  switch (index) {
    case 31: return Sand();
    case 32: return Ripples();
    case 33: return Stones();
    case 34: return Tracks();
    case 35: return Hardpan();
    case 36: return Sandbags();
    default: return Canvas(kTile, kTile);
  }
}

Canvas DesertTop(int index) {
  switch (index) {
    case 29: {
      Canvas cv(kTile, kTile);
      Adobe(cv, {10, 10, 110, 110}, 2900);
      RoofHatch(cv, 40, 40, 8, Rgb{120, 90, 60});
      Mask tank(kTile, kTile);
      tank.Ellipse(80, 42, 12, 12);
      Solid(cv, tank, Rgb{70, 80, 90}, 5, 0.1, 2901);
      return cv;
    }
    case 30:
    case 31: {
      Canvas cv(kTile, 2 * kTile);
      Adobe(cv, {10, 10, 110, 230}, 3000);
      RoofHatch(cv, 60, 70, 8, Rgb{120, 90, 60});
      RoofVent(cv, 30, 150, 14, 20, pal::kSteel);
      // Tops 30 and 31 are the upper and lower halves of one two-tile-tall adobe, while 32 and 33
      // below are the left and right halves of a wide one.
      return Crop(cv, 0, index == 30 ? 0 : kTile);
    }
    case 32:
    case 33: {
      Canvas cv(2 * kTile, kTile);
      Adobe(cv, {10, 10, 230, 110}, 3200);
      RoofHatch(cv, 170, 45, 8, Rgb{120, 90, 60});
      RoofVent(cv, 50, 30, 20, 14, pal::kSteel);
      return Crop(cv, index == 32 ? 0 : kTile, 0);
    }
    case 34: return Barrier(true);
    case 35: return Barrier(false);
    case 36: return Hedgehogs(true);
    case 37: return Hedgehogs(false);
    default: return Canvas(kTile, kTile);
  }
}
