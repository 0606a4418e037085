/*
 * Renders a whole stage into one bitmap by drawing it through the headless platform one 480-pixel
 * window at a time and copying each back buffer into place. DrawWindow draws the floors, then the
 * enemies and their turrets, then the player at the start point, then the tops, each shifted by
 * the window's origin. Draw falls back to a filled box when a picture can't be drawn. With blocks,
 * DrawBlocks builds the stage's collision terrain, outlines each block and marks each spawn with a
 * cross on the finished bitmap, then clears the terrain again. Stage numbers count from 1.
 */
#include "actors/fixed_math.h"
#include "assets/assets.h"
#include "assets/sprites.h"
#include "enemies/turret_mounts.h"
#include "platform/common/bmp.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "render/draw_frame.h"
#include "run/run_game.h"
#include "run/stage_setup.h"
#include "stage_view.h"
#include "world/game_state.h"
#include "world/terrain.h"
#include "world/terrain_tile.h"

namespace {

// Each window is copied as a full 480 x 480 square, so the world's width and height must be
// multiples of it; a 1440 x 1920 stage takes 3 by 4 windows.
constexpr int kWindow = 480;  // drawn one play-field-sized window at a time

// The centre of the tile in column or row i, whole pixels.
int Centre(int i) { return i * kTilePx + kTilePx / 2; }

// A picture, or a plain box where the sheet is missing so that the layout
// still shows.
void Draw(int handle, int x, int y, int angle, int boxHalf, unsigned boxColour) {
  // A positive handle whose rotated draw returns 0 ends here; otherwise the box spans boxHalf on
  // each side, so 12 gives 24 x 24 pixels from x-12 to x+11.
  if (handle > 0 && DrawImageRotated(x, y, 1.0, angle * kRadiansPerUnit, handle, 1, 0) == 0) return;
  for (int dy = -boxHalf; dy < boxHalf; dy++)
    for (int dx = -boxHalf; dx < boxHalf; dx++) DrawPixel(x + dx, y + dy, boxColour);
}

void DrawWindow(int32_t stage, int ox, int oy) {
  const int32_t* map = StageMap[stage - 1];
  ClearScreen();
  SetBlend(0, 100);
  for (int32_t row = 0; row < kMapRows; row++)
    for (int32_t col = 0; col < kMapCols; col++) {
      // Zero means this cell has no floor, and the floor value itself is the index into
      // floorTiles.
      int32_t f = TileFloor(map[row * kMapCols + col]);
      if (f)
        Draw(floorTiles[f], Centre(col) - ox, Centre(row) - oy, 0, 60, 0x303030 + f * 0x040404u);
    }
  const SpawnEntry* table = StageSpawnTable[stage - 1];
  for (int32_t i = 0; i < SpawnTableLength(table); i++) {
    const SpawnEntry& e = table[i];
    // Rows that only appear upgraded show as ghosts.
    int32_t kind = e.type > 0 ? e.type : e.upgradeType;
    // A row with neither a type nor an upgrade type in 1..kEnemyKinds draws nothing.
    if (kind < 1 || kind > kEnemyKinds) continue;
    SetBlend(e.type > 0 ? 0 : 2, e.type > 0 ? 100 : 160);
    int x = SpawnPixel(e.gridX) - ox, y = SpawnPixel(e.gridY) - oy;
    Draw(enemySprites[kind * 16], x, y, e.angle, 12, 0xE04020);
    // Aimed turrets start pointing at the player.
    for (const TurretMount& m : kTurretMounts) {
      if (m.kind != kind) continue;
      // The mount offsets are turned by the enemy's heading in world coordinates, in fixed point,
      // and then shifted back into the window.
      const int32_t wx = x + ox, wy = y + oy;
      int tx = ToPixels(OffsetX(ToFixed(wx), m.side, m.forward, e.angle)) - ox;
      int ty = ToPixels(OffsetY(ToFixed(wy), m.side, m.forward, e.angle)) - oy;
      const StartPoint s = StageStart[stage - 1];
      int aim = m.aimed ? AngleTo(wx, wy, s.x, s.y) : 0;
      Draw(turretSprites[m.turret * 16], tx, ty, aim, 4, 0xC08020);
    }
  }
  SetBlend(0, 100);
  const StartPoint s = StageStart[stage - 1];
  Draw(playerSprites[0], s.x - ox, s.y - oy, kRunStartHeading, 12, 0x20E040);
  Draw(playerSprites[1], s.x - ox, s.y - oy, kRunStartHeading, 4, 0x20E040);
  // The tops go last so that they cover the enemies and the tank beneath them.
  for (int32_t row = 0; row < kMapRows; row++)
    for (int32_t col = 0; col < kMapCols; col++) {
      int32_t t = TileTop(map[row * kMapCols + col]);
      if (t) Draw(topTiles[t], Centre(col) - ox, Centre(row) - oy, 0, 50, 0x907050);
    }
}

void Outline(Bitmap& pic, int x0, int y0, int x1, int y1, uint32_t colour) {
  for (int x = x0; x <= x1; x++)
    for (int y : {y0, y1})
      if (x >= 0 && x < pic.width && y >= 0 && y < pic.height) pic.at(x, y) = colour;
  for (int y = y0; y <= y1; y++)
    for (int x : {x0, x1})
      if (x >= 0 && x < pic.width && y >= 0 && y < pic.height) pic.at(x, y) = colour;
}

void DrawBlocks(int32_t stage, Bitmap& pic) {
  terrain.Clear();
  BuildStageTerrain(stage);
  for (ChikeiBlock* b = terrain.head; b; b = b->next) {
    // Outline includes both end pixels, so one is taken off the right and bottom edges.
    Outline(pic, ToPixels(b->x - b->left / 2), ToPixels(b->y - b->top / 2),
            ToPixels(b->x + b->right / 2) - 1, ToPixels(b->y + b->bottom / 2) - 1,
            b->height >= kTallBlock ? 0xFF2020 : 0xFFE020);
  }
  terrain.Clear();
  const SpawnEntry* table = StageSpawnTable[stage - 1];
  for (int32_t i = 0; i < SpawnTableLength(table); i++) {
    int x = SpawnPixel(table[i].gridX), y = SpawnPixel(table[i].gridY);
    Outline(pic, x - 3, y, x + 3, y, 0x20FFFF);
    Outline(pic, x, y - 3, x, y + 3, 0x20FFFF);
  }
}

}  // namespace

bool WriteStagePicture(int32_t stage, const std::string& path, bool blocks) {
  headless::Reset();
  headless::EnableRaster(true);
  BuildTrigTables();
  LoadAssets();
  Bitmap pic;
  pic.width = kWorldWidth;
  pic.height = kWorldHeight;
  pic.pixels.assign(static_cast<size_t>(kWorldWidth) * kWorldHeight, 0);
  for (int oy = 0; oy < kWorldHeight; oy += kWindow)
    for (int ox = 0; ox < kWorldWidth; ox += kWindow) {
      DrawWindow(stage, ox, oy);
      const Bitmap& screen = headless::BackBuffer();
      for (int y = 0; y < kWindow; y++)
        for (int x = 0; x < kWindow; x++) pic.at(ox + x, oy + y) = screen.at(x, y);
    }
  if (blocks) DrawBlocks(stage, pic);
  return WriteBmp(path, pic);
}
