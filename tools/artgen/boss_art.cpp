// The stage-13 boss: a land fortress carrying five turrets, and its wreck.
#include <cmath>

#include "parts.h"
#include "units.h"

// The barrels are drawn first, pointing towards +x, so that the body drawn after them covers their
// roots. The centre sits 4 px left of the canvas's centre.
Canvas BossGun(int w, int h, bool broken) {
  Canvas cv(w, h);
  const double cx = w / 2.0 - 4, cy = h / 2.0;
  for (double s : {-22.0, 22.0}) {
    // When broken, the lower barrel (s > 0) stops 6 px further out. The hole at 875 uses the same
    // offset, so each glowing hole sits on its own barrel's torn end.
    const double end = broken ? cx + 33 + (s > 0 ? 6 : 0) : w - 2.5;
    Barrel(cv, {cx, cy + s}, {end, cy + s}, 3.4, pal::kGunmetal * 1.15, !broken);
    Mask shroud(w, h);
    shroud.RoundRect(cx + 20, cy + s - 5, cx + 34, cy + s + 5, 2);
    Solid(cv, shroud, Rgb{66, 70, 80}, 2, 0.1, 300);
  }
  Mask body(w, h);
  body.Poly({{cx - 30, cy - 16},
             {cx - 18, cy - 28},
             {cx + 14, cy - 28},
             {cx + 24, cy - 18},
             {cx + 24, cy + 18},
             {cx + 14, cy + 28},
             {cx - 18, cy + 28},
             {cx - 30, cy + 16}});
  Solid(cv, body, Rgb{66, 70, 80}, 6, 0.14, 301);
  Mask plate(w, h);
  plate.Poly({{cx - 20, cy - 14},
              {cx + 12, cy - 14},
              {cx + 18, cy - 8},
              {cx + 18, cy + 8},
              {cx + 12, cy + 14},
              {cx - 20, cy + 14}});
  Solid(cv, plate, Rgb{140, 36, 30}, 4, 0.12, 302);
  Grille(cv, cx - 28, cy - 10, cx - 22, cy + 10, 4, false);
  Hatch(cv, cx - 8, cy - 21, 4, Rgb{66, 70, 80});
  Hatch(cv, cx - 8, cy + 21, 4, Rgb{66, 70, 80});
  Lamp(cv, cx + 6, cy, 3, pal::kRedGlow);
  if (broken) {
    // Scorched, and the barrels torn off short.
    for (int y = 0; y < h; y++)
      for (int x = 0; x < w; x++)
        if (cv.On(x, y) && Fbm(x / 5.0, y / 5.0, 309, 3) > 0.55)
          cv.c[y * w + x] = cv.c[y * w + x] * 0.45;
    for (double s : {-22.0, 22.0}) {
      Mask hole(w, h);
      hole.Ellipse(cx + 33 + (s > 0 ? 6 : 0), cy + s, 2.6, 2.6);
      // The holes are filled after scorching, so they stay bright.
      Fill(cv, hole, Rgb{255, 130, 40});
    }
  }
  // The outline goes last, so it traces the final shape, holes included.
  Outline(cv, pal::kOutline);
  return cv;
}

// Layers go from back to front: treads and wheels, hull, plates, sponsons, pods, vents, deck, main
// ring, lamps and rivets. Each layer covers the ones before it, and the wreck pass and outline
// apply to all of them.
Canvas DrawBoss(bool wreck, int w, int h) {
  Canvas cv(w, h);
  const double fw = w, fh = h;
  const double cx = w / 2.0, cy = h / 2.0;
  const Rgb hullCol = {66, 70, 80}, plateCol = {132, 34, 30};
  // Two long track assemblies: its left and right sides when it faces down.
  Treads(cv, 6, 3, w - 6, 37);
  Treads(cv, 6, h - 37, w - 6, h - 3);
  // A wheel is darkened along the middle of each track every 21 px, from x=16 to 10 px short of
  // the right edge.
  for (double y : {20.0, h - 20.0})
    for (double x = 16; x < w - 10; x += 21) {
      Mask wheel(w, h);
      wheel.Ellipse(x, y, 7, 7);
      Tint(cv, wheel, 0.8);
    }
  Mask hull(w, h);
  hull.Poly(
      {{4, 30}, {fw - 30, 30}, {fw - 4, 56}, {fw - 4, fh - 56}, {fw - 30, fh - 30}, {4, fh - 30}});
  Solid(cv, hull, hullCol, 7, 0.16, 311);
  // Crimson armour plates on the flanks and the glacis.
  Mask plates(w, h);
  plates.Poly({{16, 36}, {fw - 34, 36}, {fw - 18, 52}, {16, 52}});
  plates.Poly({{16, fh - 36}, {fw - 34, fh - 36}, {fw - 18, fh - 52}, {16, fh - 52}});
  plates.Poly({{fw - 24, 64}, {fw - 10, 70}, {fw - 10, fh - 70}, {fw - 24, fh - 64}});
  Solid(cv, plates, plateCol, 3, 0.14, 312);
  Mask hazard(w, h);
  hazard.Rect(w - 10, 70, w - 5, h - 70);
  Stripes(cv, hazard, pal::kYellow, Rgb{36, 32, 28}, 5);
  // Sponsons for the four corner guns.
  for (double mx : {cx - 50, cx + 39})
    for (double my : {cy - 77, cy + 77}) {
      Mask sp(w, h);
      sp.Ellipse(mx, my, 17, 15);
      Solid(cv, sp, hullCol * 1.15, 4, 0.1, 313);
      TurretRing(cv, mx, my, 11);
    }
  // Rocket pods and the shell launcher at the back.
  for (double s : {-1.0, 1.0}) {
    Mask pod(w, h);
    // For s=-1 the pod spans cy-28 to cy-10, and for s=1 it spans cy+10 to cy+28. Its tubes at
    // cy±16 and cy±23 fall inside it.
    pod.RoundRect(cx - 62, cy + s * 12 - 9 + s * 7, cx - 44, cy + s * 12 + 9 + s * 7, 2);
    Solid(cv, pod, hullCol * 0.8, 2, 0.1, 314);
    for (double u : {cx - 57, cx - 49})
      for (double v : {cy + s * 16, cy + s * 23}) {
        Mask tube(w, h);
        tube.Ellipse(u, v, 2.5, 2.5);
        Fill(cv, tube, Rgb{24, 18, 16});
      }
  }
  Mask launcher(w, h);
  launcher.Ellipse(cx - 54, cy, 6, 6);
  Material m;
  m.base = {40, 36, 36};
  m.bevel = 2;
  m.relief = -1;
  Paint(cv, launcher, m);
  // Engine vents glowing behind the main turret.
  for (double v : {-36.0, 36.0}) {
    Mask vent(w, h);
    vent.RoundRect(cx - 72, cy + v - 10, cx - 64, cy + v + 10, 2);
    Fill(cv, vent, Rgb{255, 120, 30});
    Grille(cv, cx - 72, cy + v - 10, cx - 64, cy + v + 10, 5, false);
  }
  // A raised deck between the gun mounts.
  Mask deck(w, h);
  deck.Poly({{24, 64},
             {fw - 40, 64},
             {fw - 32, 72},
             {fw - 32, fh - 72},
             {fw - 40, fh - 64},
             {24, fh - 64}});
  Solid(cv, deck, hullCol * 1.12, 4, 0.12, 316);
  Groove(cv, 30, cy, w - 36, cy);
  for (double v : {-44.0, 44.0}) {
    Hatch(cv, cx + 30, cy + v * 0.6, 5, hullCol);
  }
  TurretRing(cv, cx - 16, cy, 30);
  Mask collar(w, h);
  collar.Ring(cx - 16, cy, 30, 34);
  Solid(cv, collar, plateCol * 0.9, 2, 0.1, 315);
  Lamp(cv, w - 16, cy - 40, 2.5, pal::kRedGlow);
  Lamp(cv, w - 16, cy + 40, 2.5, pal::kRedGlow);
  Lamp(cv, w - 14, cy, 3.5, pal::kRedGlow);
  Rivets(cv, {{30, 58}, {60, 58}, {90, 58}, {30, fh - 59.0}, {60, fh - 59.0}, {90, fh - 59.0}},
         hullCol);
  if (wreck) {
    // Burnt out: blackened, torn open, embers in the holes.
    for (int y = 0; y < h; y++)
      for (int x = 0; x < w; x++) {
        if (!cv.On(x, y)) continue;
        // Every drawn pixel is darkened to 0.55 and mixed towards brown. Noise above 0.64 halves
        // it again. Above 0.74 it becomes an ember ramp that reaches its brightest colour at
        // n=0.94.
        const double n = Fbm(x / 9.0, y / 9.0, 321, 4);
        Rgb c = cv.Get(x, y) * 0.55;
        c = Mix(c, Rgb{60, 44, 34}, 0.35);
        if (n > 0.64) c = c * 0.5;
        if (n > 0.74) c = Mix(Rgb{200, 70, 20}, Rgb{255, 190, 80}, (n - 0.74) * 5);
        cv.c[y * w + x] = c;
      }
    for (int i = 0; i < 6; i++) {
      // Successive holes turn 2.4 radians around the centre while their distance grows from 28 to
      // 83. The spread is squeezed to half in x and 0.9 in y.
      const double a = i * 2.4 + 0.5, r = 28 + 11 * i;
      const double hx = cx + std::cos(a) * r * 0.5, hy = cy + std::sin(a) * r * 0.9;
      Mask hole(w, h);
      std::vector<Pt> pts;
      for (int k = 0; k < 9; k++) {
        // Nine points 0.698 radians apart go round once. The base radius is 5, 7 or 9 by i%3,
        // varied per point by the hash.
        const double b = k * 0.698, rr = (5 + i % 3 * 2) * (0.6 + 0.8 * Hash(i, k, 330));
        pts.push_back({hx + std::cos(b) * rr, hy + std::sin(b) * rr});
      }
      hole.Poly(pts);
      // The hole and its rim, which is the grown hole minus the hole, are clipped to drawn pixels,
      // so neither paints onto empty canvas. The rim is filled before the dark hole.
      hole.And(MaskOf(cv));
      Mask rim = hole.Grow(1);
      rim.Minus(hole).And(MaskOf(cv));
      Fill(cv, rim, Rgb{230, 110, 30});
      Fill(cv, hole, Rgb{22, 16, 14});
    }
  }
  Outline(cv, pal::kOutline);
  return cv;
}
