// The player's tank: hull with treads, and the twin-gun turret drawn on top.
#include "parts.h"
#include "sheet.h"
#include "sheets.h"
#include "units.h"

Canvas PlayerHull() {
  Canvas cv(64, 64);
  Treads(cv, 6, 9, 59, 19);
  Treads(cv, 6, 45, 59, 55);
  Mask body(64, 64);
  body.Poly({{9, 17}, {50, 17}, {58, 23}, {58, 41}, {50, 47}, {9, 47}, {7, 44}, {7, 20}});
  Solid(cv, body, pal::kPlayer, 4, 0.1, 11);
  // Raised engine deck at the back, glacis plate at the front.
  Mask deck(64, 64);
  deck.Rect(10, 21, 22, 43);
  Solid(cv, deck, pal::kPlayerDark * 1.3, 1.5, 0.1, 12);
  Grille(cv, 11, 22, 21, 42, 5, true);
  Groove(cv, 48, 19, 48, 45);
  Groove(cv, 50, 19, 57, 24);
  Groove(cv, 50, 45, 57, 40);
  // Fenders over the tracks.
  for (double y : {16.5, 47.5}) {
    Mask f(64, 64);
    f.Rect(12, y - 1, 54, y + 1);
    Solid(cv, f, pal::kPlayer * 0.9, 1, 0, 2);
  }
  // A cyan stripe down each side marks the player's tank at a glance.
  Mask stripe(64, 64);
  stripe.Rect(24, 21, 46, 23).Rect(24, 41, 46, 43);
  Fill(cv, stripe, pal::kPlayerGlow * 0.85);
  Lamp(cv, 56, 26, 1.2, pal::kPlayerGlow);
  Lamp(cv, 56, 38, 1.2, pal::kPlayerGlow);
  // Tail lights.
  cv.Set(8, 22, pal::kRed);
  cv.Set(8, 42, pal::kRed);
  Rivets(cv, {{25, 19}, {35, 19}, {45, 19}, {25, 45}, {35, 45}, {45, 45}}, pal::kPlayer);
  Outline(cv, pal::kOutline);
  return cv;
}

Canvas PlayerTurret() {
  Canvas cv(64, 64);
  // Two barrels from the mantlet to the muzzle, slightly apart.
  Barrel(cv, {38, 27.5}, {61, 27.5}, 2.0, pal::kSteel * 0.9);
  Barrel(cv, {38, 36.5}, {61, 36.5}, 2.0, pal::kSteel * 0.9);
  Mask body(64, 64);
  body.Poly({{21, 24}, {27, 19}, {38, 19}, {44, 24}, {44, 40}, {38, 45}, {27, 45}, {21, 40}});
  Solid(cv, body, pal::kPlayer * 1.05, 5, 0.08, 21);
  Mask mantlet(64, 64);
  mantlet.RoundRect(40, 24, 47, 40, 2);
  Solid(cv, mantlet, pal::kPlayerDark * 1.4, 2, 0.05, 22);
  // Bustle at the back.
  Mask bustle(64, 64);
  bustle.RoundRect(16, 25, 23, 39, 2);
  Solid(cv, bustle, pal::kPlayerDark * 1.3, 1.5, 0.1, 23);
  Grille(cv, 17, 26, 22, 38, 4, false);
  Hatch(cv, 30, 28, 3.5, pal::kPlayer);
  Mask sight(64, 64);
  sight.Rect(34, 36, 39, 40);
  Solid(cv, sight, pal::kPlayerDark, 1, 0, 1);
  Lamp(cv, 36.5, 38, 0.8, pal::kPlayerGlow);
  Outline(cv, pal::kOutline);
  return cv;
}

Bitmap DrawPlayerSheet() {
  Sheet sheet(128, 64);
  sheet.Place(PlayerHull(), {0, 0, 64, 64});
  sheet.Place(PlayerTurret(), {64, 0, 64, 64});
  return sheet.Image();
}
