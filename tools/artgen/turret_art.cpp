// The twelve turret kinds, each centred on its mount point.
#include "parts.h"
#include "units.h"

namespace {

// The two barrels run spread px above and below the centre line, from the centre to 1.5 px short
// of the right edge, and the eight-sided body drawn after them hides their inner ends. A body over
// 9 gets a hatch and a bustle that sticks out 4 px behind it; kind 1 (bodyR 13) does. A smaller
// body, as for kinds 7 and 8 (bodyR 8), gets a red lamp instead.
Canvas Twin(int w, int h, double spread, double bodyR, double radius, Rgb col) {  // kinds 1, 7, 8
  Canvas cv(w, h);
  const double cx = w / 2.0, cy = h / 2.0;
  Barrel(cv, {cx, cy - spread}, {w - 1.5, cy - spread}, radius, pal::kGunmetal * 1.25);
  Barrel(cv, {cx, cy + spread}, {w - 1.5, cy + spread}, radius, pal::kGunmetal * 1.25);
  Mask body(w, h);
  body.Poly({{cx - bodyR, cy - bodyR * 0.55},
             {cx - bodyR * 0.55, cy - bodyR},
             {cx + bodyR * 0.6, cy - bodyR},
             {cx + bodyR, cy - bodyR * 0.6},
             {cx + bodyR, cy + bodyR * 0.6},
             {cx + bodyR * 0.6, cy + bodyR},
             {cx - bodyR * 0.55, cy + bodyR},
             {cx - bodyR, cy + bodyR * 0.55}});
  Solid(cv, body, col, bodyR * 0.4, 0.1, 201);
  if (bodyR > 9) {
    Hatch(cv, cx - bodyR * 0.3, cy, bodyR * 0.3, col);
    Mask bustle(w, h);
    bustle.RoundRect(cx - bodyR - 4, cy - bodyR * 0.5, cx - bodyR + 1, cy + bodyR * 0.5, 1.5);
    Solid(cv, bustle, col * 0.8, 1, 0.1, 202);
  } else {
    Lamp(cv, cx - 1, cy, 1, pal::kRedGlow);
  }
  Outline(cv, pal::kOutline);
  return cv;
}

// One barrel runs from the centre to the right edge under a dome, and on widths over 30 the dome
// sits 2 px back. Only kind 6 (bodyR 11) reaches the 8 needed for a hatch, while kinds 2, 3, 4 and
// 12 get one red pixel just behind the centre. The last Barrel argument is true only for kinds 2
// and 6, whose radii of 1.6 and 2.3 exceed 1.5.
Canvas Single(int w, int h, double bodyR, double radius, Rgb col) {  // kinds 2, 3, 4, 6, 12
  Canvas cv(w, h);
  const double cx = w / 2.0, cy = h / 2.0;
  Barrel(cv, {cx, cy}, {w - 1.5, cy}, radius, pal::kGunmetal * 1.25, radius > 1.5);
  Dome(cv, cx - (w > 30 ? 2 : 0), cy, bodyR, bodyR * 0.95, col);
  if (bodyR >= 8)
    Hatch(cv, cx - bodyR * 0.4, cy - bodyR * 0.2, bodyR * 0.28, col);
  else
    cv.Set(static_cast<int>(cx - 1), static_cast<int>(cy), pal::kRedGlow);
  Outline(cv, pal::kOutline);
  return cv;
}

// Every size here is a fixed pixel offset from the centre, so w and h only place the centre.
Canvas Howitzer(int w, int h) {  // kind 5: one heavy gun throwing bursting shells
  Canvas cv(w, h);
  const double cx = w / 2.0, cy = h / 2.0;
  Barrel(cv, {cx, cy}, {w - 2.5, cy}, 3.6, pal::kGunmetal * 1.2);
  Mask body(w, h);
  body.Poly({{cx - 15, cy - 9},
             {cx - 8, cy - 13},
             {cx + 8, cy - 13},
             {cx + 13, cy - 7},
             {cx + 13, cy + 7},
             {cx + 8, cy + 13},
             {cx - 8, cy + 13},
             {cx - 15, cy + 9}});
  Solid(cv, body, pal::kHeavy * 1.1, 5, 0.1, 211);
  Mask sleeve(w, h);
  sleeve.RoundRect(cx + 10, cy - 5, cx + 20, cy + 5, 2);
  Solid(cv, sleeve, pal::kGunmetal, 2, 0, 212);
  Hatch(cv, cx - 5, cy - 4, 3, pal::kHeavy);
  Lamp(cv, cx - 5, cy + 6, 1, pal::kRedGlow);
  Outline(cv, pal::kOutline);
  return cv;
}

Canvas Mortar(int w, int h) {  // kind 9: a long launcher lobbing grenades 71 ahead
  Canvas cv(w, h);
  const double cx = w / 2.0, cy = h / 2.0;
  Mask rail(w, h);
  rail.RoundRect(cx - 64, cy - 6, cx + 8, cy + 6, 3);
  Solid(cv, rail, pal::kGunmetal * 0.9, 2, 0.1, 221);
  Grille(cv, cx - 62, cy - 5, cx - 30, cy + 5, 8, true);
  Barrel(cv, {cx, cy}, {w - 2.5, cy}, 4.5, pal::kGunmetal * 1.15);
  // The bands fall every 14 px from 20 px ahead of the centre while they stay short of w - 12. At
  // w = 128 (cx 64) they land at 84, 98 and 112.
  for (double x = cx + 20; x < w - 12; x += 14) {
    Mask band(w, h);
    band.Rect(x, cy - 5.5, x + 2, cy + 5.5);
    Solid(cv, band, pal::kHeavy, 1, 0, 222);
  }
  // The body goes on after the rail and the bands so that it covers their middle.
  Mask body(w, h);
  body.RoundRect(cx - 18, cy - 15, cx + 14, cy + 15, 5);
  Solid(cv, body, pal::kHeavy * 1.1, 5, 0.12, 223);
  Mask stripe(w, h);
  stripe.Rect(cx - 16, cy - 13, cx - 10, cy + 13);
  Stripes(cv, stripe, pal::kYellow, Rgb{40, 36, 30}, 3);
  Hatch(cv, cx - 2, cy - 6, 3.5, pal::kHeavy);
  Lamp(cv, cx + 8, cy + 7, 1.2, pal::kRedGlow);
  Outline(cv, pal::kOutline);
  return cv;
}

}  // namespace

// Kinds 10 and 11 are the boss's main gun before and after it is shot up.
Canvas BossGun(int w, int h, bool broken);

// Kinds 3 and 4 get the same picture, and so do 7 and 8. Any kind outside 1 to 12 returns a blank
// canvas of the asked size.
Canvas DrawTurret(int kind, int w, int h) {
  switch (kind) {
    case 1: return Twin(w, h, 6, 13, 2.2, pal::kOlive * 1.1);
    case 2: return Single(w, h, 7.5, 1.6, pal::kHeavy * 1.15);
    case 3:
    case 4: return Single(w, h, 5.5, 1.3, pal::kOlive);
    case 5: return Howitzer(w, h);
    case 6: return Single(w, h, 11, 2.3, pal::kTan);
    case 7:
    case 8: return Twin(w, h, 5, 8, 1.6, pal::kHeavy * 1.15);
    case 9: return Mortar(w, h);
    case 10: return BossGun(w, h, false);
    case 11: return BossGun(w, h, true);
    case 12: return Single(w, h, 6.5, 1.5, pal::kGunmetal * 1.2);
    default: return Canvas(w, h);
  }
}
