// The five tile sheets, each tile at the place the catalogue cuts it from.
#include "assets/tile_catalogue.h"
#include "sheet.h"
#include "sheets.h"
#include "tile_kit.h"
#include "tiles.h"

// Each index range goes to the stage group that paints it, and an index outside 1..36 gives a
// blank 120 x 120 canvas.
Canvas FloorPicture(int index) {
  if (index >= 1 && index <= 5) return IndustryFloor(index);
  if (index >= 6 && index <= 21) return BaseFloor(index);
  if (index >= 22 && index <= 23) return FortressFloor(index);
  if (index >= 24 && index <= 30) return SnowFloor(index);
  if (index >= 31 && index <= 36) return DesertFloor(index);
  return Canvas(kTile, kTile);
}

// Tops use the same dispatch, and an index outside 1..37 gives a blank tile.
Canvas TopPicture(int index) {
  if (index >= 1 && index <= 6) return BaseTop(index);
  if (index >= 7 && index <= 12) return IndustryTop(index);
  if (index >= 13 && index <= 19) return FortressTop(index);
  if (index >= 20 && index <= 28) return SnowTop(index);
  if (index >= 29 && index <= 37) return DesertTop(index);
  return Canvas(kTile, kTile);
}

Bitmap DrawTileSheet(int n) {
  // Row 0 is a placeholder so that sheet n reads row n directly. Every cut tagged with sheet n is
  // painted, floors first and tops after, so a top laid over a floor's area covers it.
  const int sizes[6][2] = {{0, 0}, {720, 360}, {480, 360}, {360, 240}, {840, 480}, {480, 480}};
  Sheet sheet(sizes[n][0], sizes[n][1]);
  for (const TileCut& t : kFloorCuts)
    if (t.sheet == n) sheet.Blit(FloorPicture(t.index), t.x, t.y);
  for (const TileCut& t : kTopCuts)
    if (t.sheet == n) sheet.Blit(TopPicture(t.index), t.x, t.y);
  return sheet.Image();
}
