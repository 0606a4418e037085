// Stages 1-3: a walled compound on grassland, roads between the buildings.
#include <cmath>

#include "parts.h"
#include "tile_kit.h"
#include "tiles.h"

namespace {

const Rgb kGrass = {78, 104, 50};
const Rgb kEarth = {118, 98, 64};
const Rgb kConcrete = {150, 146, 136};

// Every base floor, road or not, starts from this ground with the same seed, so grass tiles match
// their neighbours at the edges.
Canvas Grassland() { return Ground(kGrass, kEarth, 2100, 0.08, 3); }

Canvas Bunker() {  // top 1
  Canvas cv(kTile, kTile);
  // The footprint is 10..110 with a 16-pixel face, so the slits drawn at y 99..103 fall in the
  // bottom 16 rows, where the face is.
  TallBlock(cv, {10, 10, 110, 110}, kConcrete, kConcrete, 16, 101);
  RoofVent(cv, 22, 22, 20, 12, pal::kSteel);
  RoofVent(cv, 22, 40, 20, 12, pal::kSteel);
  RoofHatch(cv, 82, 30, 7, Rgb{110, 112, 104});
  Mask stain(kTile, kTile);
  stain.Ellipse(70, 70, 18, 10);
  Tint(cv, stain, 0.9);
  for (double x : {24.0, 52.0, 80.0}) {
    Mask slit(kTile, kTile);
    slit.Rect(x, 99, x + 16, 103);
    Fill(cv, slit, Rgb{20, 20, 22});
  }
  return cv;
}

Canvas Depot() {  // top 2
  Canvas cv(kTile, kTile);
  const Rgb roof = {86, 112, 84};
  TallBlock(cv, {10, 10, 110, 110}, roof, kConcrete * 0.9, 18, 102);
  // Corrugated roof sheets.
  for (int y = 13; y < 90; y++)
    for (int x = 13; x < 107; x++) {
      // The corrugation repeats every 5 rows: a row with y % 5 == 0 is darkened to 0.7 and the
      // next is brightened to 1.15, e.g. rows 15 and 16. The loop stops at y 90 so the ridges stay
      // above the 18-pixel face, which starts at y 92.
      const int p = y % 5;
      cv.Set(x, y, cv.Get(x, y) * (p == 0 ? 0.7 : p == 1 ? 1.15 : 1.0));
    }
  Groove(cv, 13, 50, 107, 50, 0.55);
  // Big door on the face.
  Mask door(kTile, kTile);
  door.Rect(40, 94, 80, 109);
  Fill(cv, door, Rgb{70, 64, 56});
  for (int y = 95; y < 109; y += 3) Groove(cv, 41, y, 79, y, 0.6);
  Mask stripe(kTile, kTile);
  stripe.Rect(36, 94, 40, 109).Rect(80, 94, 84, 109);
  Fill(cv, stripe, pal::kYellow);
  Stripes(cv, stripe, pal::kYellow, Rgb{30, 28, 24}, 3);
  return cv;
}

Canvas Hangar() {  // tops 3 and 4 together: one long half-round hangar
  // The hangar is one 240-wide picture, so the roof shading and the ribs run unbroken across the
  // seam; BaseTop cuts it into two tiles.
  Canvas cv(2 * kTile, kTile);
  const Rgb metal = {126, 130, 116};
  for (int y = 10; y < 110; y++)
    for (int x = 10; x < 230; x++) {
      // light peaks at 1.3 where v is 0.3 (y 40, beside the skylights) and falls to about 0.47 on
      // the last row, so the crown of the curve is bright and its lower side dark.
      const double v = (y - 10) / 100.0;  // across the curved roof
      const double light = 0.55 + 0.75 * std::cos((v - 0.3) * 2.4);
      double k = std::max(0.35, light) * (0.9 + 0.2 * TileFbm(x, y, 103, 6, 3));
      // Every 8 columns a dark column followed by a bright one gives each rib an edge.
      if (x % 8 == 0) k *= 0.72;  // ribs
      if (x % 8 == 1) k *= 1.1;
      if (x < 14 || x >= 226) k *= 0.6;  // end walls
      cv.Set(x, y, metal * k);
    }
  // Skylights along the ridge and the doors at both ends.
  for (double x = 30; x < 220; x += 40) {
    Mask sky(2 * kTile, kTile);
    sky.Rect(x, 34, x + 16, 42);
    Fill(cv, sky, Rgb{90, 140, 160});
    Mask glint(2 * kTile, kTile);
    glint.Rect(x + 1, 35, x + 6, 36);
    Fill(cv, glint, Rgb{200, 230, 240});
  }
  for (double x : {10.0, 226.0}) {
    Mask door(2 * kTile, kTile);
    door.Rect(x, 40, x + 4, 80);
    Fill(cv, door, Rgb{60, 58, 52});
  }
  // The last row inside the hangar is set to a quarter brightness, a dark line along its lower
  // edge.
  for (int x = 10; x < 230; x++) cv.Set(x, 109, metal * 0.25);
  return cv;
}

Canvas Barracks() {  // tops 5 and 6 together: a long flat-roofed block
  // The barracks are drawn 240 tall and cut in two by BaseTop; the windows at y 218..224 lie in
  // the lower tile.
  Canvas cv(kTile, 2 * kTile);
  TallBlock(cv, {10, 10, 110, 230}, kConcrete * 0.95, kConcrete * 0.95, 16, 105);
  for (double y : {30.0, 80.0, 130.0, 180.0}) RoofVent(cv, 26, y, 14, 22, pal::kSteel);
  RoofHatch(cv, 80, 60, 6, Rgb{110, 112, 104});
  RoofHatch(cv, 80, 160, 6, Rgb{110, 112, 104});
  Groove(cv, 60, 14, 60, 210, 0.8);
  for (double x : {22.0, 48.0, 74.0}) {
    Mask win(kTile, 2 * kTile);
    win.Rect(x, 218, x + 16, 224);
    Fill(cv, win, Rgb{40, 60, 70});
  }
  return cv;
}

}  // namespace

Canvas BaseFloor(int index) {
  Canvas cv = Grassland();
  // The table is indexed by tile number, so entries 0..5 are padding. Each entry is an exit mask,
  // e.g. entry 13 is kDown | kLeft | kRight = 14, a T-junction closed at the top.
  const int exits[22] = {0,
                         0,
                         0,
                         0,
                         0,
                         0,
                         kUp | kDown,                   // 6
                         kLeft | kRight,                // 7
                         kUp | kDown | kLeft | kRight,  // 8
                         kUp,                           // 9 dead end, open upwards
                         kRight,                        // 10
                         kDown,                         // 11
                         kLeft,                         // 12
                         kDown | kLeft | kRight,        // 13
                         kUp | kDown | kRight,          // 14
                         kUp | kDown | kLeft,           // 15
                         kUp | kLeft | kRight,          // 16
                         kUp | kLeft,                   // 17
                         kUp | kRight,                  // 18
                         kLeft | kDown,                 // 19
                         kRight | kDown,                // 20
                         0};                            // 21 open ground
  // A mask of 0 (index 21) leaves plain grass, and the seed 600 + index differs for each road
  // tile.
  if (index >= 6 && index <= 21 && exits[index] != 0) PaintRoad(cv, exits[index], 600 + index);
  return cv;
}

Canvas BaseTop(int index) {
  switch (index) {
    case 1: return Bunker();
    case 2: return Depot();
    // Hangar is redrawn on each call; tile 3 is its left 120 columns and tile 4 its right.
    case 3: return Crop(Hangar(), 0, 0);
    case 4: return Crop(Hangar(), kTile, 0);
    case 5: return Crop(Barracks(), 0, 0);
    case 6: return Crop(Barracks(), 0, kTile);
    default: return Canvas(kTile, kTile);
  }
}
