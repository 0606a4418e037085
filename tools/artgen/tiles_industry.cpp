// Stages 4-6: a steel-decked depot of containers, tanks and machinery.
#include <cmath>

#include "parts.h"
#include "tile_kit.h"
#include "tiles.h"

namespace {

const Rgb kDeck = {104, 110, 118};

// Floor 5: a low concrete barrier, a tank cannot cross it but shots fly over.
Canvas LowBarrier() {
  Canvas cv = SteelDeck(kDeck, 501, 0);
  // Shadow on the deck, then the low slab with hazard edges.
  Mask sh(kTile, kTile);
  // The shadow is offset 3 pixels down and right of the slab at 5..114.
  sh.Rect(8, 8, 117, 117);
  Tint(cv, sh, 0.55);
  Mask slab(kTile, kTile);
  slab.RoundRect(5, 5, 114, 114, 4);
  Material m;
  m.base = {150, 144, 128};
  m.bevel = 4;
  m.noise = 0.2;
  m.grain = 3;
  m.seed = 502;
  Paint(cv, slab, m);
  Mask rim(kTile, kTile);
  rim.RoundRect(5, 5, 114, 114, 4).Rect(13, 13, 106, 106, false);
  Stripes(cv, rim, pal::kYellow, Rgb{36, 32, 28}, 7);
  Mask well(kTile, kTile);
  well.Rect(22, 22, 97, 97);
  Tint(cv, well, 0.8);
  // Grooves at 30, 60 and 90 both ways divide the sunken well, 22..97, into a grid.
  for (double p : {30.0, 60.0, 90.0}) {
    Groove(cv, 22, p, 97, p, 0.7);
    Groove(cv, p, 22, p, 97, 0.7);
  }
  return cv;
}

Canvas Containers() {  // tops 7 and 8: two containers side by side across both tiles
  // The containers are one 240-wide picture, cut in two by IndustryTop, so each container spans
  // both tiles unbroken.
  Canvas cv(2 * kTile, kTile);
  const Rgb colours[2] = {{176, 88, 40}, {52, 96, 150}};
  for (int i = 0; i < 2; i++) {
    // Container 0 fills y 10..60 and container 1 fills y 60..110.
    const double y0 = 10 + i * 50, y1 = y0 + 50;
    Block b = {10, y0, 230, y1};
    // Only the lower container gets a face, 10 tall; the upper one's bottom edge meets the lower
    // one's roof.
    TallBlock(cv, b, colours[i], colours[i], i == 1 ? 10 : 0, 700 + i);
    // Ribs every 6 columns run from 3 below the top to 2 above the bottom, or above the face for
    // the lower container, giving y 63..97.
    for (int x = 14; x < 226; x++)
      if (x % 6 == 0)
        for (int y = static_cast<int>(y0) + 3; y < (i == 1 ? y1 - 10 : y1) - 2; y++)
          cv.Set(x, y, cv.Get(x, y) * 0.75);
    Mask corner(2 * kTile, kTile);
    corner.Rect(10, y0, 16, y0 + 6).Rect(224, y0, 230, y0 + 6);
    Fill(cv, corner, Rgb{60, 60, 62});
    Mask label(2 * kTile, kTile);
    label.Rect(100 + i * 30, y0 + 16, 136 + i * 30, y0 + 28);
    Fill(cv, label, Rgb{220, 216, 200});
  }
  return cv;
}

Canvas StorageTank() {  // top 9
  Canvas cv(kTile, kTile);
  Mask drum(kTile, kTile);
  // The drum has radius 50 and is centred in the tile, with thin darker rings at radii 20 and 36
  // and a hazard band at 44..49 near its rim.
  drum.Ellipse(60, 60, 50, 50);
  Material m;
  m.base = {186, 186, 176};
  m.bevel = 40;
  m.relief = 0.7;
  m.noise = 0.06;
  m.grain = 4;
  m.gloss = 0.3;
  Paint(cv, drum, m);
  for (double r : {20.0, 36.0}) {
    Mask ring(kTile, kTile);
    ring.Ring(60, 60, r, r + 1);
    Tint(cv, ring, 0.8);
  }
  RoofHatch(cv, 60, 60, 6, Rgb{130, 130, 124});
  // Ladder down the side, warning band.
  Mask ladder(kTile, kTile);
  ladder.Rect(94, 56, 108, 64);
  Fill(cv, ladder, Rgb{80, 80, 80});
  Mask band(kTile, kTile);
  band.Ring(60, 60, 44, 49);
  Stripes(cv, band, Rgb{200, 60, 40}, Rgb{230, 230, 220}, 6);
  return cv;
}

Canvas Generator() {  // top 10
  Canvas cv(kTile, kTile);
  TallBlock(cv, {10, 10, 110, 110}, Rgb{92, 112, 86}, Rgb{92, 112, 86}, 14, 1001);
  for (int i = 0; i < 2; i++)
    for (int j = 0; j < 2; j++) {
      // The four fans sit at x 36 or 84 and y 34 or 74.
      const double cx = 36 + i * 48, cy = 34 + j * 40;
      Mask fan(kTile, kTile);
      fan.Ellipse(cx, cy, 15, 15);
      Material m;
      m.base = {60, 64, 66};
      m.bevel = 3;
      m.relief = -1;
      Paint(cv, fan, m);
      for (int k = 0; k < 5; k++) {
        // Five blades stand 2π/5 apart, and each fan is turned by i + j radians, so the two
        // diagonal fans share an angle; e.g. fan i 1, j 0 starts at 1 rad.
        const double a = k * 1.2566 + i + j;
        Line(cv, cx, cy, cx + std::cos(a) * 12, cy + std::sin(a) * 12, Rgb{120, 124, 126}, 2);
      }
      Mask hub(kTile, kTile);
      hub.Ellipse(cx, cy, 3, 3);
      Fill(cv, hub, Rgb{180, 180, 170});
    }
  Mask pipe(kTile, kTile);
  pipe.Rect(14, 88, 106, 93);
  Solid(cv, pipe, Rgb{170, 130, 60}, 2, 0, 1002);
  return cv;
}

Canvas Crates() {  // top 11
  Canvas cv(kTile, kTile);
  const double boxes[4][4] = {
      {10, 10, 58, 58}, {62, 10, 110, 58}, {10, 62, 58, 110}, {62, 62, 110, 110}};
  for (int i = 0; i < 4; i++) {
    // The crates use 0.9, 0.98, 1.06 and 1.14 of the wood colour in turn.
    const Rgb wood = Rgb{150, 112, 66} * (0.9 + 0.08 * i);
    TallBlock(cv, {boxes[i][0], boxes[i][1], boxes[i][2], boxes[i][3]}, wood, wood, 8, 1100 + i);
    // The cross braces end 12 above each crate's bottom, clearing its 8-pixel face.
    Line(cv, boxes[i][0] + 4, boxes[i][1] + 4, boxes[i][2] - 4, boxes[i][3] - 12, wood * 0.7, 3);
    Line(cv, boxes[i][2] - 4, boxes[i][1] + 4, boxes[i][0] + 4, boxes[i][3] - 12, wood * 0.7, 3);
  }
  // The gaps between the crates are packed with more crates' sides.
  Mask gap(kTile, kTile);
  // The gaps are painted after the crates, so the 4-pixel gaps cover the crates' inner edges.
  gap.Rect(58, 10, 62, 110).Rect(10, 58, 110, 62);
  Fill(cv, gap, Rgb{60, 44, 28});
  return cv;
}

Canvas Pillar() {  // top 12
  Canvas cv(kTile, kTile);
  TallBlock(cv, {10, 10, 110, 110}, Rgb{130, 128, 122}, Rgb{130, 128, 122}, 18, 1201);
  Mask inner(kTile, kTile);
  // The raised panel spans 28..92 by 26..80. The striped band covers the bottom 18 rows, where the
  // 18-pixel face is, and the lamp sits at the panel's centre (60, 53).
  inner.Rect(28, 26, 92, 80);
  Material m;
  m.base = {150, 148, 140};
  m.bevel = 8;
  m.noise = 0.1;
  m.grain = 3;
  m.seed = 1202;
  Paint(cv, inner, m);
  Mask stripe(kTile, kTile);
  stripe.Rect(10, 92, 110, 110);
  Stripes(cv, stripe, pal::kYellow, Rgb{36, 32, 28}, 8);
  Lamp(cv, 60, 53, 4, pal::kRedGlow);
  return cv;
}

}  // namespace

Canvas IndustryFloor(int index) {
  switch (index) {
    // The four decks differ in base brightness, seed and style value.
    case 1: return SteelDeck(kDeck, 101, 0);
    case 2: return SteelDeck(kDeck * 0.95, 102, 1);
    case 3: return SteelDeck(kDeck, 103, 3);
    case 4: return SteelDeck(kDeck * 1.05, 104, 2);
    case 5: return LowBarrier();
    default: return Canvas(kTile, kTile);
  }
}

Canvas IndustryTop(int index) {
  switch (index) {
    // Containers is redrawn on each call; tile 7 is its left half and tile 8 its right.
    case 7: return Crop(Containers(), 0, 0);
    case 8: return Crop(Containers(), kTile, 0);
    case 9: return StorageTank();
    case 10: return Generator();
    case 11: return Crates();
    case 12: return Pillar();
    default: return Canvas(kTile, kTile);
  }
}
