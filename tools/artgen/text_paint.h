// Painting text with the game's glyph shapes (for the fonts and the labels
// baked into the HUD panel and the title picture).
#pragma once
#include <vector>

#include "raster.h"

struct TextStyle {
  Rgb top, bottom;    // vertical gradient of the letter face
  Rgb shadow;         // one pixel down and right, or the ring
  bool ring = false;  // a ring all round, so the letters read on any ground
  bool gleam = true;  // a lighter first pixel of every doubled cell
};

// A pixel of a letter face; `t` runs 0 at the top to 1 at the bottom of the
// gradient.
struct FacePixel {
  int x, y;
  double t;
  bool gleam;
};
// The face over its shadow or ring.
void PaintFace(Canvas& cv, const std::vector<FacePixel>& face, const TextStyle& style);

// One glyph at twice size with its top-left at (x, y).
void PaintGlyph(Canvas& cv, int code, int x, int y, const TextStyle& style);
// A line of text, 12 pixels a character, like the game's own text.
void PaintText(Canvas& cv, int x, int y, const char* text, const TextStyle& style);

// Small lettering for labels painted into pictures: the glyph shapes at their
// own size, stretched to seven rows, six pixels a character; the top-left of
// the first letter at (x, y).
constexpr int kLabelRows = 7, kLabelAdvance = 6;
void PaintLabel(Canvas& cv, int x, int y, const char* text, const TextStyle& style);

extern const TextStyle kSteelText;
extern const TextStyle kAmberText;
// The two fonts: the game's text, and the dim names the title shows beside
// the chosen difficulty.
extern const TextStyle kBrightText;
extern const TextStyle kDimText;
