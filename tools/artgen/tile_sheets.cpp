// The five tile sheets, each tile at the place the catalogue cuts it from.
#include "sheet.h"
#include "sheets.h"
#include "tile_kit.h"
#include "tiles.h"

namespace {

struct TilePlace {
  int index, sheet, x, y;
};

const TilePlace kFloors[] = {
    {1, 2, 0, 0},      {2, 2, 120, 0},    {3, 2, 0, 120},    {4, 2, 120, 120},  {5, 2, 0, 240},
    {6, 1, 0, 0},      {7, 1, 120, 0},    {8, 1, 240, 0},    {9, 1, 0, 120},    {10, 1, 120, 120},
    {11, 1, 0, 240},   {12, 1, 120, 240}, {13, 1, 240, 120}, {14, 1, 360, 120}, {15, 1, 240, 240},
    {16, 1, 360, 240}, {17, 1, 360, 0},   {18, 1, 480, 0},   {19, 1, 480, 120}, {20, 1, 480, 240},
    {21, 1, 600, 0},   {22, 4, 0, 0},     {23, 4, 120, 0},   {24, 4, 480, 0},   {25, 4, 480, 120},
    {26, 4, 480, 240}, {27, 4, 360, 360}, {28, 4, 480, 360}, {29, 4, 600, 240}, {30, 4, 600, 360},
    {31, 5, 0, 0},     {32, 5, 120, 0},   {33, 5, 0, 120},   {34, 5, 120, 120}, {35, 5, 240, 0},
    {36, 5, 240, 120},
};

const TilePlace kTops[] = {
    {1, 2, 240, 0},    {2, 2, 360, 0},    {3, 2, 120, 240},  {4, 2, 240, 240},  {5, 2, 360, 120},
    {6, 2, 360, 240},  {7, 3, 0, 0},      {8, 3, 120, 0},    {9, 3, 240, 0},    {10, 3, 0, 120},
    {11, 3, 120, 120}, {12, 3, 240, 120}, {13, 4, 240, 120}, {14, 4, 240, 0},   {15, 4, 360, 0},
    {16, 4, 360, 120}, {17, 4, 360, 240}, {18, 4, 240, 240}, {19, 4, 240, 360}, {20, 4, 120, 120},
    {21, 4, 120, 240}, {22, 4, 0, 120},   {23, 4, 0, 240},   {24, 4, 0, 360},   {25, 4, 120, 360},
    {26, 4, 600, 0},   {27, 4, 600, 120}, {28, 4, 720, 0},   {29, 5, 0, 240},   {30, 5, 120, 240},
    {31, 5, 120, 360}, {32, 5, 240, 360}, {33, 5, 360, 360}, {34, 5, 360, 0},   {35, 5, 360, 120},
    {36, 5, 240, 240}, {37, 5, 360, 240},
};

}  // namespace

Canvas FloorPicture(int index) {
  if (index >= 1 && index <= 5) return IndustryFloor(index);
  if (index >= 6 && index <= 21) return BaseFloor(index);
  if (index >= 22 && index <= 23) return FortressFloor(index);
  if (index >= 24 && index <= 30) return SnowFloor(index);
  if (index >= 31 && index <= 36) return DesertFloor(index);
  return Canvas(kTile, kTile);
}

Canvas TopPicture(int index) {
  if (index >= 1 && index <= 6) return BaseTop(index);
  if (index >= 7 && index <= 12) return IndustryTop(index);
  if (index >= 13 && index <= 19) return FortressTop(index);
  if (index >= 20 && index <= 28) return SnowTop(index);
  if (index >= 29 && index <= 37) return DesertTop(index);
  return Canvas(kTile, kTile);
}

Bitmap DrawTileSheet(int n) {
  const int sizes[6][2] = {{0, 0}, {720, 360}, {480, 360}, {360, 240}, {840, 480}, {480, 480}};
  Sheet sheet(sizes[n][0], sizes[n][1]);
  for (const TilePlace& t : kFloors)
    if (t.sheet == n) sheet.Blit(FloorPicture(t.index), t.x, t.y);
  for (const TilePlace& t : kTops)
    if (t.sheet == n) sheet.Blit(TopPicture(t.index), t.x, t.y);
  return sheet.Image();
}
