// Stage 13: the last fortress, its keep, ramparts and crane gantries.
#include <cmath>

#include "parts.h"
#include "tile_kit.h"
#include "tiles.h"

namespace {

const Rgb kStone = {112, 108, 116};
const Rgb kDarkSteel = {70, 74, 82};

Canvas ArenaPlate() {
  Canvas cv = SteelDeck(kDarkSteel, 2201, 0);
  // Guide lines along every tile edge make a grid across the arena.
  for (int i = 0; i < kTile; i++)
    for (int w = 3; w < 7; w++) {
      // Only the top and left edges get a line (rows and columns 3..6), so in a grid of these
      // tiles each boundary shows one. The colour alternates every 8 pixels, e.g. i 0..7 dark and
      // 8..15 yellow.
      const Rgb y = ((i / 8) % 2) ? pal::kYellow * 0.85 : Rgb{40, 36, 30};
      cv.Set(i, w, y);
      cv.Set(w, i, y);
    }
  return cv;
}

Canvas Grating() {
  Canvas cv(kTile, kTile);
  for (int y = 0; y < kTile; y++)
    for (int x = 0; x < kTile; x++) {
      // Bars 3 pixels wide every 10 pixels leave holes that show a noise-varied red glow.
      const bool bar = (x % 10) < 3 || (y % 10) < 3;
      const double glow = 0.5 + 0.5 * TileFbm(x, y, 2301, 3, 3);
      cv.Set(x, y,
             bar ? kDarkSteel * (0.9 + 0.2 * TileFbm(x, y, 2302, 8, 2)) : Rgb{150, 30, 16} * glow);
    }
  return cv;
}

void Rampart(Canvas& cv, const Block& b, uint32_t seed, bool gunPort) {
  // An open bottom gets face height 0, so a wall that continues downward shows no face.
  TallBlock(cv, b, kStone, kStone, b.openBottom ? 0 : 16, seed);
  const bool across = b.openLeft || b.openRight;
  // Crenellations along the outer edge and a walkway.
  for (int i = 0; i < 6; i++) {
    Mask m(cv.w, cv.h);
    // Six merlons 10 wide every 20 pixels run along the outer edge, the top for across and the
    // left otherwise. 6 x 20 = 120, so they line up across tiles.
    if (across)
      m.Rect(i * 20 + 4, b.y0 + 3, i * 20 + 14, b.y0 + 11);
    else
      m.Rect(b.x0 + 3, i * 20 + 4, b.x0 + 11, i * 20 + 14);
    Solid(cv, m, kStone * 1.1, 2, 0.1, seed + i);
  }
  Mask walk(cv.w, cv.h);
  if (across)
    walk.Rect(0, b.y0 + 16, cv.w, b.y0 + 30);
  else
    walk.Rect(b.x0 + 16, 0, b.x0 + 30, cv.h);
  Tint(cv, walk, 0.85);
  if (gunPort) {
    Mask port(cv.w, cv.h);
    port.Ellipse(60, 60, 10, 10);
    Material m;
    m.base = kDarkSteel;
    m.bevel = 3;
    m.relief = -1;
    Paint(cv, port, m);
    // The barrel runs from the port to 2 pixels inside the inner edge, e.g. to (60, 97) for tile
    // 15.
    Barrel(cv, {60, 60}, across ? Pt{60, b.y1 - 2} : Pt{b.x1 - 2, 60}, 3, pal::kGunmetal);
    Lamp(cv, 60, 60, 2, pal::kRedGlow);
  }
}

Canvas Keep() {  // top 13: 110 x 110
  Canvas cv(kTile, kTile);
  TallBlock(cv, {5, 5, 115, 115}, kStone * 0.95, kStone * 0.95, 20, 1300);
  Mask roof(kTile, kTile);
  roof.Rect(22, 20, 98, 80);
  Material m;
  m.base = kDarkSteel;
  m.bevel = 6;
  m.noise = 0.1;
  m.grain = 2;
  m.seed = 1301;
  Paint(cv, roof, m);
  Mask pad(kTile, kTile);
  pad.Ring(60, 50, 18, 22);
  Fill(cv, pad, pal::kYellow * 0.9);
  Lamp(cv, 60, 50, 4, pal::kRedGlow);
  for (double x : {12.0, 108.0})
    for (double y : {12.0, 80.0}) Lamp(cv, x, y, 1.5, pal::kRedGlow);
  return cv;
}

// Overhead crane gantry (no block): a lattice girder you drive under.
Canvas Gantry(bool across) {
  Canvas cv(kTile, kTile);
  const double a0 = 42, a1 = 78;
  for (int t = 0; t < kTile; t++)
    for (int s = static_cast<int>(a0); s < a1; s++) {
      const bool rail = s < a0 + 4 || s >= a1 - 4;
      // The rails are 4 pixels at each side of the 42..78 girder. The braces are two diagonal
      // families where (t + s') or (t - s') mod 24 is under 3, with s' = s - 42; the + 240 keeps
      // the operand of % non-negative. 24 divides 120, so the lattice joins at tile edges.
      const int d = (t + static_cast<int>(s - a0)) % 24,
                e = (t - static_cast<int>(s - a0) + 240) % 24;
      const bool brace = d < 3 || e < 3;
      if (!rail && !brace) continue;
      // The first two rows of the girder are lit to 1.1, the rest of the rails to 0.85 and the
      // braces to 0.7.
      Rgb col = pal::kYellow * (rail ? (s < a0 + 2 ? 1.1 : 0.85) : 0.7);
      if (across)
        cv.Set(t, s, col);
      else
        cv.Set(s, t, col);
    }
  Outline(cv, Rgb{30, 26, 16});
  return cv;
}

}  // namespace

Canvas FortressFloor(int index) { return index == 22 ? ArenaPlate() : Grating(); }

Canvas FortressTop(int index) {
  // The ramparts draw into this canvas, and an index not in the switch returns it blank.
  Canvas cv(kTile, kTile);
  switch (index) {
    case 13: return Keep();
    case 14:
    case 15: {
      Block b = {0, 21, 120, 99};
      b.openLeft = b.openRight = true;
      Rampart(cv, b, 1400 + index, index == 15);
      return cv;
    }
    case 16:
    case 17: {
      Block b = {21, 0, 99, 120};
      b.openTop = b.openBottom = true;
      Rampart(cv, b, 1600 + index, index == 17);
      return cv;
    }
    case 18: return Gantry(true);
    case 19: return Gantry(false);
    default: return cv;
  }
}
