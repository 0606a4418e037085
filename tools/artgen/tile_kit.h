// Shared pieces of the 120 x 120 terrain tiles: seamless ground textures,
// road markings, steel decks and tall blocks seen from above.
#pragma once
#include "raster.h"

constexpr int kTile = 120;

// Noise that repeats every 120 pixels, so neighbouring floor tiles join.
double TileFbm(double x, double y, uint32_t seed, int cells = 4, int octaves = 4);

// A textured surface: two colours mixed by seamless noise, with speckle.
Canvas Ground(Rgb a, Rgb b, uint32_t seed, double speckle = 0.08, int cells = 4);

// Roads: which edges the road leaves by (bit 1 up, 2 right, 4 down, 8 left).
enum RoadExit { kUp = 1, kRight = 2, kDown = 4, kLeft = 8 };
void PaintRoad(Canvas& cv, int exits, uint32_t seed);

// Steel deck plates 60 pixels square with seams at the tile edges.
Canvas SteelDeck(Rgb base, uint32_t seed, int style);

// A tall block standing on footprint [x0,x1) x [y0,y1) of a canvas: its roof
// (painted by `roof` in canvas coordinates) and, along the bottom, the face
// that shows how tall it is. Footprint edges that continue into a
// neighbouring tile are given as open so no face or rim is drawn there.
struct Block {
  double x0, y0, x1, y1;
  bool openLeft = false, openRight = false, openTop = false, openBottom = false;
};
void TallBlock(Canvas& cv, const Block& b, Rgb roof, Rgb wall, double face, uint32_t seed);
// Pieces of roofs.
void RoofVent(Canvas& cv, double x, double y, double w, double h, Rgb col);
void RoofHatch(Canvas& cv, double cx, double cy, double r, Rgb col);

// Cut of a composite picture (for blocks spanning two tiles).
Canvas Crop(const Canvas& src, int x, int y, int w = kTile, int h = kTile);
