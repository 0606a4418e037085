// Enemy kinds 1 to 15: tanks, launchers, emplacements and carriers.
#include <cmath>

#include "parts.h"
#include "units.h"

// Shared hull for the tracked kinds: two tread strips along the top and bottom edges, then a body
// polygon whose front corners are cut back by `nose` and whose rear corners get a 2-pixel chamfer.
// The camo seed is taken from the far corner, so hulls with different extents get different seeds.
// The groove sits one pixel behind the point where the nose bevel starts.
void TankHull(Canvas& cv, double x0, double y0, double x1, double y1, double tread, Rgb col,
              double nose) {
  Treads(cv, x0, y0, x1, y0 + tread);
  Treads(cv, x0, y1 - tread, x1, y1);
  Mask body(cv.w, cv.h);
  // The body edges sit 0.6 of a tread inside the canvas, so the hull covers the inner 40% of each
  // tread. For example, with tread 8 and y0 = 2, the top tread spans 2..10 and the body starts at
  // 6.8.
  const double by0 = y0 + tread * 0.6, by1 = y1 - tread * 0.6;
  body.Poly({{x0 + 2, by0},
             {x1 - nose, by0},
             {x1 - 1, by0 + nose},
             {x1 - 1, by1 - nose},
             {x1 - nose, by1},
             {x0 + 2, by1},
             {x0 + 0.5, by1 - 2},
             {x0 + 0.5, by0 + 2}});
  Solid(cv, body, col, 3.5, 0.14, 31);
  Camo(cv, body, Rgb{196, 200, 170}, static_cast<uint32_t>(x1 * 7 + y1), 8);
  Groove(cv, x1 - nose - 1, by0 + 1, x1 - nose - 1, by1 - 1);
}

// A disc in gunmetal at 70%, painted with bevel 1.5 and relief -1. A one-pixel band at its rim is
// then tinted by 0.6.
void TurretRing(Canvas& cv, double cx, double cy, double r) {
  Mask ring(cv.w, cv.h);
  ring.Ellipse(cx, cy, r, r);
  Material m;
  m.base = pal::kGunmetal * 0.7;
  m.bevel = 1.5;
  m.relief = -1.0;
  Paint(cv, ring, m);
  Mask edge(cv.w, cv.h);
  edge.Ring(cx, cy, r - 1, r);
  Tint(cv, edge, 0.6);
}

namespace {

// The hull stops 5 px short of the right edge, so the barrel, which runs to w - 1.5, shows past
// the nose. The dome comes after the barrel and reaches x = 26.5, so it covers the breech at x =
// 22.
Canvas LightTank(int w, int h) {  // kind 1
  Canvas cv(w, h);
  TankHull(cv, 2, 2, w - 5, h - 2, 8, pal::kTan, 5);
  Barrel(cv, {22, h / 2.0}, {w - 1.5, h / 2.0}, 1.6, pal::kGunmetal * 1.2);
  Dome(cv, 18, h / 2.0, 8.5, 8, pal::kTan * 1.08);
  Hatch(cv, 16, h / 2.0 - 2, 2.5, pal::kTan);
  Grille(cv, 4, 12, 9, h - 12, 3, true);
  // Every builder calls Outline last, after all of its parts are on the canvas.
  Outline(cv, pal::kOutline);
  return cv;
}

// The hull ends 16 px short of the right edge to leave room for the fan. Each tube starts at a
// pivot at w - 26, and the head ellipse drawn afterwards covers those pivots.
Canvas FanTank(int w, int h) {  // kind 2: seven tubes fanned across the nose
  Canvas cv(w, h);
  const double cy = h / 2.0;
  TankHull(cv, 2, 2, w - 16, h - 2, 10, pal::kRust, 6);
  for (int i = -3; i <= 3; i++) {
    // The angles step by 0.36 rad, so the fan spans ±1.08 rad. For i = 3 the tip lands near (w -
    // 15.6, cy + 19.4).
    const double a = i * 0.36;
    Barrel(cv, {w - 26.0, cy}, {w - 26.0 + 22 * std::cos(a), cy + 22 * std::sin(a)}, 1.8,
           pal::kGunmetal * 1.15, false);
  }
  Mask head(w, h);
  head.Ellipse(w - 27, cy, 13, 15);
  Solid(cv, head, pal::kRust * 1.1, 5, 0.1, 41);
  Lamp(cv, w - 24, cy, 2, pal::kRedGlow);
  Mask deck(w, h);
  deck.RoundRect(8, 15, 30, h - 15, 3);
  Solid(cv, deck, pal::kRust * 0.8, 2, 0.1, 42);
  Grille(cv, 10, 17, 28, h - 17, 6, true);
  Outline(cv, pal::kOutline);
  return cv;
}

// The tread width is 20% of h, so it scales with the canvas. The six rivets sit at 30, 50 and 70%
// of the width, at a quarter and three quarters of the height. The ring position and radius come
// from DrawEnemy.
Canvas TurretTank(int w, int h, double ringX, double ringR, Rgb col) {  // kinds 3 and 8
  Canvas cv(w, h);
  TankHull(cv, 2, 2, w - 2, h - 2, h * 0.2, col, 6);
  Grille(cv, 5, h * 0.32, 11, h * 0.68, 3, true);
  Rivets(cv,
         {{w * 0.3, h * 0.25},
          {w * 0.5, h * 0.25},
          {w * 0.7, h * 0.25},
          {w * 0.3, h * 0.75},
          {w * 0.5, h * 0.75},
          {w * 0.7, h * 0.75}},
         col);
  TurretRing(cv, ringX, h / 2.0, ringR);
  Lamp(cv, w - 4, h * 0.3, 1, pal::kYellow);
  Lamp(cv, w - 4, h * 0.7, 1, pal::kYellow);
  Outline(cv, pal::kOutline);
  return cv;
}

Canvas HeavyLauncherTank(int w, int h) {  // kind 4: launchers at (+-11, -38), turret at 16 forward
  Canvas cv(w, h);
  const double cx = w / 2.0, cy = h / 2.0;
  TankHull(cv, 2, 2, w - 2, h - 2, 17, pal::kHeavy, 10);
  Mask stripe(w, h);
  stripe.Rect(w - 24, 14, w - 19, h - 14);
  Solid(cv, stripe, pal::kRed, 1, 0.1, 5);
  // Two launcher boxes centred 38 px behind the middle at ±11. Each box spans cx-51..cx-25 across
  // and is 18 tall, with a 2 x 2 pattern of darkened tube mouths at cx-44 and cx-32, ±4 from the
  // box's centre line.
  for (double side : {-11.0, 11.0}) {
    Mask box(w, h);
    box.RoundRect(cx - 38 - 13, cy + side - 9, cx - 38 + 13, cy + side + 9, 2);
    Solid(cv, box, pal::kHeavy * 0.8, 2.5, 0.1, 51);
    for (int i = 0; i < 2; i++)
      for (int j = 0; j < 2; j++) {
        Mask tube(w, h);
        tube.Ellipse(cx - 38 - 6 + 12 * i, cy + side - 4 + 8 * j, 3, 3);
        Tint(cv, tube, 0.35);
      }
  }
  TurretRing(cv, cx + 16, cy, 14);
  Grille(cv, cx - 8, cy - 18, cx + 2, cy + 18, 4, true);
  // These rivet x positions are fixed pixels from 20 to 100 and do not scale with w.
  Rivets(cv,
         {{20, 20},
          {40, 20},
          {60, 20},
          {80, 20},
          {100, 20},
          {20, h - 21.0},
          {40, h - 21.0},
          {60, h - 21.0},
          {80, h - 21.0},
          {100, h - 21.0}},
         pal::kHeavy);
  Outline(cv, pal::kOutline);
  return cv;
}

// Kinds 5 and 14: a 3 x 3 block of tubes under two sliding doors; `open` 0..3.
Canvas NineLauncher(int w, int h, int open, bool heavy) {
  Canvas cv(w, h);
  const double cx = w / 2.0, cy = h / 2.0;
  const Rgb col = heavy ? pal::kHeavy * 0.9 : pal::kOlive;
  TankHull(cv, 2, 2, w - 2, h - 2, 12, col, 6);
  if (heavy) {
    Mask armour(w, h);
    armour.Rect(4, 12, w - 4, 17).Rect(4, h - 17, w - 4, h - 12);
    Solid(cv, armour, pal::kGunmetal, 1.5, 0.1, 61);
    Stripes(cv, armour, pal::kYellow, Rgb{40, 36, 30}, 4);
  }
  Mask well(w, h);
  // The recessed well spans ±24. The nine tubes sit 15 apart with radius 6, so the outer tubes
  // reach ±21.
  well.Rect(cx - 24, cy - 24, cx + 24, cy + 24);
  Material m;
  m.base = pal::kGunmetal * 0.5;
  m.bevel = 2;
  m.relief = -1;
  Paint(cv, well, m);
  for (int i = -1; i <= 1; i++)
    for (int j = -1; j <= 1; j++) {
      Mask tube(w, h);
      tube.Ellipse(cx + 15 * i, cy + 15 * j, 6, 6);
      Solid(cv, tube, pal::kSteel, 2, 0, 62);
      Mask bore(w, h);
      bore.Ellipse(cx + 15 * i, cy + 15 * j, 3.5, 3.5);
      Fill(cv, bore, heavy ? Rgb{90, 20, 14} : Rgb{30, 26, 22});
      // Only the fully open frame lights the bores.
      if (open == 3) Lamp(cv, cx + 15 * i, cy + 15 * j, 1.2, pal::kRedGlow);
    }
  // The doors slide apart sideways as the hatch opens.
  const double gap = open * 8.5;
  for (int side : {-1, 1}) {
    Mask door(w, h);
    if (side < 0)
      door.Rect(cx - 25, cy - 25, cx + 25, cy - gap);
    else
      door.Rect(cx - 25, cy + gap, cx + 25, cy + 25);
    Mask limit(w, h);
    limit.Rect(cx - 25, cy - 25, cx + 25, cy + 25);
    // The clip keeps each door inside the ±25 square, and an empty door is skipped before any ribs
    // or chevron are drawn. Any open value of 3 or more therefore draws no doors.
    door.And(limit);
    if (door.Count() == 0) continue;
    Solid(cv, door, col * 1.1, 2, 0.12, 63 + side);
    // Ribs across each door and a warning chevron on its leading edge.
    const double edge = side < 0 ? cy - gap : cy + gap;
    // Ribs sit at cx-18, -6, +6 and +18. Each runs from 2 px inside the door's far side to 2 px
    // short of its leading edge.
    for (double x = cx - 18; x <= cx + 18; x += 12)
      Groove(cv, x, side < 0 ? cy - 23 : edge + 2, x, side < 0 ? edge - 2 : cy + 23, 0.7);
    Mask chevron(w, h);
    // The chevron is a 4-pixel strip on the door side of the leading edge. It is clipped to the
    // door, so it cannot spill into the opening.
    chevron.Rect(cx - 24, side < 0 ? edge - 4 : edge, cx + 24, side < 0 ? edge : edge + 4);
    chevron.And(door);
    Stripes(cv, chevron, pal::kYellow, Rgb{40, 36, 30}, 3);
  }
  Grille(cv, 4, cy - 12, 8, cy + 12, 3, true);
  Lamp(cv, w - 4, cy, 1.3, heavy ? pal::kRedGlow : pal::kYellow);
  Outline(cv, pal::kOutline);
  return cv;
}

// A fixed concrete octagon with no treads, centred 2 px left of the canvas middle. The barrel runs
// from that centre to the right edge, and the dome drawn after it covers the breech.
Canvas Emplacement(int w, int h) {  // kind 6: muzzle 29 ahead
  Canvas cv(w, h);
  const double cx = w / 2.0 - 2, cy = h / 2.0;
  Mask base(w, h);
  base.Poly({{cx - 24, cy - 10},
             {cx - 10, cy - 24},
             {cx + 10, cy - 24},
             {cx + 24, cy - 10},
             {cx + 24, cy + 10},
             {cx + 10, cy + 24},
             {cx - 10, cy + 24},
             {cx - 24, cy + 10}});
  Solid(cv, base, pal::kConcrete, 4, 0.25, 71);
  Barrel(cv, {cx, cy}, {w - 1.5, cy}, 2.6, pal::kGunmetal * 1.2);
  Dome(cv, cx - 1, cy, 12, 12, pal::kOlive);
  Hatch(cv, cx - 4, cy - 3, 3, pal::kOlive);
  Lamp(cv, cx + 5, cy + 6, 1, pal::kRedGlow);
  Outline(cv, pal::kOutline);
  return cv;
}

// `twelve` selects gunmetal and a layout with one large ring 40 px behind the centre and two small
// rings 43 px ahead at ±26. Otherwise the two small rings sit 40 px behind at ±31, the large ring
// sits 15 px ahead, and the colour is the heavy one.
Canvas Carrier(int w, int h, bool twelve) {  // kinds 7 and 12
  Canvas cv(w, h);
  const double cx = w / 2.0, cy = h / 2.0;
  const Rgb col = twelve ? pal::kGunmetal * 1.1 : pal::kHeavy;
  TankHull(cv, 2, 2, w - 2, h - 2, 16, col, 12);
  Mask deck(w, h);
  deck.RoundRect(14, 20, w - 20, h - 20, 4);
  Solid(cv, deck, col * 0.92, 2, 0.1, 81);
  Mask stripe(w, h);
  stripe.Rect(6, 18, 12, h - 18);
  Solid(cv, stripe, pal::kRed, 1, 0.1, 82);
  if (twelve) {
    TurretRing(cv, cx - 40, cy, 15);
    TurretRing(cv, cx + 43, cy - 26, 9);
    TurretRing(cv, cx + 43, cy + 26, 9);
    Grille(cv, cx - 12, cy - 16, cx + 20, cy + 16, 6, true);
  } else {
    TurretRing(cv, cx - 40, cy + 31, 9);
    TurretRing(cv, cx - 40, cy - 31, 9);
    TurretRing(cv, cx + 15, cy, 17);
    Grille(cv, cx - 52, cy - 14, cx - 28, cy + 14, 5, true);
  }
  Lamp(cv, w - 5, cy - 20, 1.3, pal::kYellow);
  Lamp(cv, w - 5, cy + 20, 1.3, pal::kYellow);
  Outline(cv, pal::kOutline);
  return cv;
}

// There is no TankHull here, and the treads stop 8 px short of the right edge. The barrels are
// drawn first so the wedge body covers their roots. The wedge narrows from 34 tall at x 24 to 14
// tall at x 40.
Canvas FastTank(int w, int h) {  // kind 9: twin guns at +-9, 22 ahead
  Canvas cv(w, h);
  const double cy = h / 2.0;
  Treads(cv, 3, 2, w - 8, 11);
  Treads(cv, 3, h - 11, w - 8, h - 2);
  Barrel(cv, {24, cy - 9}, {w - 1.5, cy - 9}, 1.7, pal::kGunmetal * 1.2);
  Barrel(cv, {24, cy + 9}, {w - 1.5, cy + 9}, 1.7, pal::kGunmetal * 1.2);
  Mask body(w, h);
  body.Poly({{2, cy - 15}, {24, cy - 17}, {40, cy - 7}, {40, cy + 7}, {24, cy + 17}, {2, cy + 15}});
  Solid(cv, body, pal::kRust * 1.1, 4, 0.12, 91);
  Mask canopy(w, h);
  canopy.Poly({{16, cy - 5}, {28, cy - 4}, {32, cy}, {28, cy + 4}, {16, cy + 5}});
  Solid(cv, canopy, Rgb{40, 60, 70}, 2, 0, 92);
  Groove(cv, 6, cy - 10, 14, cy - 10);
  Groove(cv, 6, cy + 10, 14, cy + 10);
  Lamp(cv, 4, cy, 1.4, pal::kRedGlow);
  Outline(cv, pal::kOutline);
  return cv;
}

Canvas QuadGunEmplacement(int w, int h) {  // kind 10: guns at (+-30, 33) and (+-7, 20)
  Canvas cv(w, h);
  const double cx = w / 2.0, cy = h / 2.0;
  // The outer guns start at the centre, and the concrete base drawn next covers their roots. The
  // dome comes after the short inner barrels and reaches cx + 12, so it hides their breeches at cx
  // + 8.
  Barrel(cv, {cx, cy - 30}, {w - 1.5, cy - 30}, 2.2, pal::kGunmetal * 1.2);
  Barrel(cv, {cx, cy + 30}, {w - 1.5, cy + 30}, 2.2, pal::kGunmetal * 1.2);
  Mask base(w, h);
  base.RoundRect(cx - 30, cy - 37, cx + 16, cy + 37, 10);
  Solid(cv, base, pal::kConcrete, 5, 0.25, 101);
  for (double s : {-30.0, 30.0}) {
    Mask pod(w, h);
    pod.RoundRect(cx - 6, cy + s - 6, cx + 12, cy + s + 6, 3);
    Solid(cv, pod, pal::kOlive, 2, 0.1, 102);
  }
  Barrel(cv, {cx + 8, cy - 7}, {cx + 23, cy - 7}, 2, pal::kGunmetal * 1.2);
  Barrel(cv, {cx + 8, cy + 7}, {cx + 23, cy + 7}, 2, pal::kGunmetal * 1.2);
  Dome(cv, cx - 2, cy, 14, 16, pal::kOlive * 1.05);
  Hatch(cv, cx - 6, cy, 4, pal::kOlive);
  Lamp(cv, cx + 6, cy - 9, 1, pal::kRedGlow);
  Lamp(cv, cx + 6, cy + 9, 1, pal::kRedGlow);
  Outline(cv, pal::kOutline);
  return cv;
}

Canvas HeavyTwin(int w, int h) {  // kind 11: turrets at -22 and +24
  Canvas cv(w, h);
  const double cx = w / 2.0, cy = h / 2.0;
  TankHull(cv, 2, 2, w - 2, h - 2, 15, pal::kHeavy * 1.05, 9);
  Mask skirt(w, h);
  skirt.Rect(6, 13, w - 10, 17).Rect(6, h - 17, w - 10, h - 13);
  Solid(cv, skirt, pal::kHeavy * 0.8, 1, 0.1, 111);
  TurretRing(cv, cx - 22, cy, 12);
  TurretRing(cv, cx + 24, cy, 12);
  Grille(cv, 5, cy - 12, 12, cy + 12, 3, true);
  Lamp(cv, w - 4, cy - 16, 1.3, pal::kYellow);
  Lamp(cv, w - 4, cy + 16, 1.3, pal::kYellow);
  Outline(cv, pal::kOutline);
  return cv;
}

// The frame drives both the flame length and the vane angle. For frames 0 to 3 the flame is 3, 5,
// 4 and 5.
Canvas Charger(int w, int h, int frame) {  // kind 13: guns at (+-9, 25), rockets at (+-23, 25)
  Canvas cv(w, h);
  const double cy = h / 2.0;
  // Thruster flames flicker from frame to frame.
  const double flame = 3 + (frame % 2) * 2 + (frame == 2 ? 1 : 0);
  for (double s : {-13.0, 13.0}) {
    Mask f(w, h);
    // The ellipse is centred at 10 - flame with half-length flame, so its front stays at x = 10
    // and only its back end moves. At flame 5 it reaches x = 0.
    f.Ellipse(10 - flame, cy + s, flame, 3);
    Fill(cv, f, Rgb{255, 150, 60});
    Mask core(w, h);
    core.Ellipse(10 - flame * 0.6, cy + s, flame * 0.5, 1.5);
    Fill(cv, core, Rgb{255, 240, 180});
  }
  Barrel(cv, {22, cy - 9}, {w - 1.5, cy - 9}, 1.6, pal::kGunmetal * 1.2);
  Barrel(cv, {22, cy + 9}, {w - 1.5, cy + 9}, 1.6, pal::kGunmetal * 1.2);
  for (double s : {-23.0, 23.0}) {
    Mask pod(w, h);
    pod.RoundRect(20, cy + s - 3.5, w - 4, cy + s + 3.5, 3);
    Solid(cv, pod, pal::kGunmetal, 2, 0.1, 131);
    Mask tip(w, h);
    tip.Ellipse(w - 5, cy + s, 2, 2);
    Fill(cv, tip, pal::kRed);
  }
  Mask body(w, h);
  body.Poly({{12, cy - 19},
             {26, cy - 19},
             {38, cy - 8},
             {38, cy + 8},
             {26, cy + 19},
             {12, cy + 19},
             {9, cy + 12},
             {9, cy - 12}});
  Solid(cv, body, pal::kRust * 1.15, 4, 0.12, 132);
  Mask cockpit(w, h);
  cockpit.Ellipse(24, cy, 6, 5);
  Solid(cv, cockpit, Rgb{50, 80, 96}, 2.5, 0, 133);
  Lamp(cv, 33, cy, 1, pal::kRedGlow);
  // Side vanes turn as it runs.
  for (double s : {-1.0, 1.0}) {
    // t steps about a quarter turn per frame. Frame 0 gives a flat bar 8 long about (15, cy ± 14),
    // and frame 2 gives a nearly upright bar 6 long.
    const double t = frame * 0.785;
    Line(cv, 15 + 4 * std::cos(t), cy + s * (14 + 3 * std::sin(t)), 15 - 4 * std::cos(t),
         cy + s * (14 - 3 * std::sin(t)), pal::kRust * 0.7, 1.6);
  }
  Outline(cv, pal::kOutline);
  return cv;
}

Canvas FourWay(int w, int h) {  // kind 15: guns on all four sides
  Canvas cv(w, h);
  const double cx = w / 2.0, cy = h / 2.0;
  Treads(cv, 6, 2, w - 6, 16);
  Treads(cv, 6, h - 16, w - 6, h - 2);
  // The horizontal guns run from the centre to both edges before the body covers their middles.
  // The vertical guns come after the body, and the top plate and dome then hide their roots.
  Barrel(cv, {cx, cy - 8}, {w - 1.5, cy - 8}, 2.6, pal::kGunmetal * 1.2);
  Barrel(cv, {cx, cy + 8}, {w - 1.5, cy + 8}, 2.6, pal::kGunmetal * 1.2);
  Barrel(cv, {cx, cy - 8}, {1.5, cy - 8}, 2.6, pal::kGunmetal * 1.2);
  Barrel(cv, {cx, cy + 8}, {1.5, cy + 8}, 2.6, pal::kGunmetal * 1.2);
  Mask body(w, h);
  body.Poly({{cx - 40, cy - 36},
             {cx + 40, cy - 36},
             {cx + 44, cy - 28},
             {cx + 44, cy + 28},
             {cx + 40, cy + 36},
             {cx - 40, cy + 36},
             {cx - 44, cy + 28},
             {cx - 44, cy - 28}});
  Solid(cv, body, pal::kHeavy * 0.95, 5, 0.14, 151);
  Barrel(cv, {cx - 8, cy}, {cx - 8, 1.5}, 2.6, pal::kGunmetal * 1.2);
  Barrel(cv, {cx + 8, cy}, {cx + 8, 1.5}, 2.6, pal::kGunmetal * 1.2);
  Barrel(cv, {cx - 8, cy}, {cx - 8, h - 1.5}, 2.6, pal::kGunmetal * 1.2);
  Barrel(cv, {cx + 8, cy}, {cx + 8, h - 1.5}, 2.6, pal::kGunmetal * 1.2);
  Mask corners(w, h);
  for (double sx : {-1.0, 1.0})
    for (double sy : {-1.0, 1.0})
      corners.Rect(cx + sx * 40 - 6, cy + sy * 32 - 4, cx + sx * 40 + 6, cy + sy * 32 + 4);
  Stripes(cv, corners, pal::kYellow, Rgb{40, 36, 30}, 3);
  Mask top(w, h);
  top.Poly({{cx - 18, cy - 26},
            {cx + 18, cy - 26},
            {cx + 26, cy - 18},
            {cx + 26, cy + 18},
            {cx + 18, cy + 26},
            {cx - 18, cy + 26},
            {cx - 26, cy + 18},
            {cx - 26, cy - 18}});
  Solid(cv, top, pal::kHeavy * 1.1, 4, 0.1, 152);
  Dome(cv, cx, cy, 11, 11, pal::kGunmetal);
  Lamp(cv, cx, cy, 3, pal::kRedGlow);
  Outline(cv, pal::kOutline);
  return cv;
}

}  // namespace

// Maps an enemy kind to its builder. The frame reaches only kinds 5, 13 and 14: for 5 and 14 it
// becomes the door opening, so frame 3 lights the tubes and any frame from 3 up draws no doors.
// Unknown kinds, such as 0 or 16, return a blank canvas of the requested size.
Canvas DrawEnemy(int kind, int frame, int w, int h) {
  switch (kind) {
    case 1: return LightTank(w, h);
    case 2: return FanTank(w, h);
    // Kinds 3 and 8 share a builder. Kind 3 has an olive hull with a radius-14 ring 4 px behind
    // centre; kind 8 has a tan hull at 95% with a centred radius-12 ring.
    case 3: return TurretTank(w, h, w / 2.0 - 4, 14, pal::kOlive);
    case 4: return HeavyLauncherTank(w, h);
    case 5: return NineLauncher(w, h, frame, false);
    case 6: return Emplacement(w, h);
    case 7: return Carrier(w, h, false);
    case 8: return TurretTank(w, h, w / 2.0, 12, pal::kTan * 0.95);
    case 9: return FastTank(w, h);
    case 10: return QuadGunEmplacement(w, h);
    case 11: return HeavyTwin(w, h);
    case 12: return Carrier(w, h, true);
    case 13: return Charger(w, h, frame);
    case 14: return NineLauncher(w, h, frame, true);
    case 15: return FourWay(w, h);
    default: return Canvas(w, h);
  }
}
