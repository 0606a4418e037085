#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/sprites.h"
#include "shell/tile_catalogue.h"

namespace {

// Frames of one kind: frame f sits at (x + dx f, y + dy f).
struct KindCut {
  int kind, frames, x, y, w, h, dx, dy;
};

const KindCut kEnemyCuts[] = {
    {1, 1, 8, 13, 42, 37, 0, 0},      {2, 1, 345, 6, 75, 51, 0, 0},    {3, 1, 1, 69, 64, 55, 0, 0},
    {4, 1, 77, 1, 126, 91, 0, 0},     {5, 4, 275, 1, 68, 81, 0, 83},   {6, 1, 205, 22, 53, 50, 0, 0},
    {7, 1, 76, 108, 131, 94, 0, 0},   {8, 1, 210, 77, 54, 45, 0, 0},   {9, 1, 210, 152, 48, 52, 0, 0},
    {10, 1, 202, 204, 67, 78, 0, 0},  {11, 1, 2, 250, 95, 79, 0, 0},   {12, 1, 106, 288, 124, 92, 0, 0},
    {13, 4, 106, 416, 48, 56, 49, 0}, {14, 4, 442, 1, 68, 81, 0, 83},  {15, 1, 311, 409, 108, 102, 0, 0},
};

const KindCut kBossCuts[] = {{16, 2, 1, 1, 158, 238, 159, 0}};

// Turret kinds 10 and 11 come from the boss sheet, the rest from the enemy sheet.
const KindCut kTurretCuts[] = {
    {1, 1, 4, 142, 59, 35, 0, 0},  {2, 1, 205, 1, 21, 19, 0, 0},  {3, 1, 76, 234, 15, 15, 0, 0},
    {4, 1, 76, 234, 15, 15, 0, 0}, {5, 1, 76, 203, 62, 30, 0, 0}, {6, 1, 210, 121, 48, 32, 0, 0},
    {7, 1, 2, 228, 34, 21, 0, 0},  {8, 1, 2, 228, 34, 21, 0, 0},  {9, 1, 59, 381, 140, 34, 0, 0},
    {10, 1, 319, 60, 95, 58, 0, 0}, {11, 1, 319, 1, 95, 58, 0, 0}, {12, 1, 201, 381, 20, 16, 0, 0},
};

void CutKind(const KindCut& k, int sheet, int* table, int firstFrame = 0) {
  for (int f = firstFrame; f < firstFrame + k.frames; f++)
    table[k.kind * 16 + f] = CutImage(k.x + k.dx * f, k.y + k.dy * f, k.w, k.h, sheet);
}

void CutTiles(const TileCut* cuts, int count, int* table) {
  for (int i = 0; i < count; i++)
    table[cuts[i].index] = CutImage(cuts[i].x, cuts[i].y, 120, 120, tileSheets[cuts[i].sheet - 1]);
}

void LoadTiles() {
  const char* paths[5] = {"data/haikei1.bmp", "data/haikei2.bmp", "data/haikei3.bmp",
                          "data/haikei4.bmp", "data/haikei5.bmp"};
  for (int i = 0; i < 5; i++) tileSheets[i] = LoadImage(paths[i]);
  CutTiles(kFloorCuts, sizeof kFloorCuts / sizeof kFloorCuts[0], floorTiles);
  CutTiles(kTopCuts, sizeof kTopCuts / sizeof kTopCuts[0], topTiles);
}

void LoadEnemies() {
  enemySheet = LoadImage("data/teki.bmp");
  for (const KindCut& k : kEnemyCuts) CutKind(k, enemySheet, enemySprites);
  bossSheet = LoadImage("data/boss.bmp");
  for (const KindCut& k : kBossCuts) CutKind(k, bossSheet, enemySprites);
  for (const KindCut& k : kTurretCuts) CutKind(k, k.kind >= 10 && k.kind <= 11 ? bossSheet : enemySheet, turretSprites);
}

void LoadShots() {
  shotSheet = LoadImage("data/tama_01.bmp");
  for (int f = 0; f < 8; f++) shotSprites[f] = CutImage(32 * f, 0, 32, 32, shotSheet);
  shotSprites[16] = CutImage(100, 46, 30, 30, shotSheet);
  // The shell's launch frame shares the gun shot's first picture.
  shotSprites[32] = CutImage(0, 0, 32, 32, shotSheet);
  for (int f = 1; f <= 5; f++) shotSprites[32 + f] = CutImage(89 + 11 * f, 34, 9, 10, shotSheet);
  for (int f = 0; f < 4; f++) shotSprites[48 + f] = CutImage(1 + 105 * f, 88, 103, 103, shotSheet);
}

void LoadBullets() {
  bulletSheet = LoadImage("data/tama_02.bmp");
  for (int t = 0; t < 8; t++)
    for (int f = 0; f < 8; f++) bulletSprites[t * 16 + f] = CutImage(16 * f, 16 * t, 16, 16, bulletSheet);
  // The two large kinds fly with bigger pictures; their waiting frame stays small.
  const int bigFive[4][2] = {{15, 81}, {47, 81}, {15, 81}, {47, 81}};
  const int bigSix[4][2] = {{96, 1}, {96, 33}, {96, 1}, {96, 33}};
  for (int f = 1; f <= 4; f++) bulletSprites[5 * 16 + f] = CutImage(bigFive[f - 1][0], bigFive[f - 1][1], 31, 31, bulletSheet);
  for (int f = 1; f <= 4; f++) bulletSprites[6 * 16 + f] = CutImage(bigSix[f - 1][0], bigSix[f - 1][1], 31, 31, bulletSheet);
}

void LoadGrenades() {
  grenadeSprites[0] = CutImage(0, 0, 32, 32, shotSheet);
  for (int f = 1; f <= 5; f++) grenadeSprites[f] = CutImage(89 + 11 * f, 194, 9, 10, shotSheet);
  for (int f = 0; f < 4; f++) grenadeBlastSprites[f] = CutImage(1 + 105 * f, 248, 103, 103, shotSheet);
}

void LoadExplosions() {
  explosionSheet = LoadImage("data/baku.BMP");
  struct Row {
    int frames, size, y;
  };
  const Row rows[4] = {{6, 60, 0}, {6, 40, 60}, {8, 30, 100}, {5, 20, 130}};
  for (int t = 0; t < 4; t++)
    for (int f = 0; f < rows[t].frames; f++)
      explosionSprites[t * 16 + f] = CutImage(rows[t].size * f, rows[t].y, rows[t].size, rows[t].size, explosionSheet);
}

}  // namespace

void LoadAssets() {
  LoadImageGrid("data/jiki.bmp", 2, 2, 1, 64, 64, playerSprites);
  LoadImageGrid("data/bonus.bmp", 32, 16, 2, 16, 16, itemSprites);
  LoadImageGrid("data/font.bmp", 255, 16, 16, 12, 12, fontGlyphs);
  LoadImageGrid("data/font2.bmp", 255, 16, 16, 12, 12, font2Glyphs);
  LoadTiles();
  LoadEnemies();
  LoadShots();
  LoadBullets();
  LoadGrenades();
  LoadExplosions();
  framePicture = LoadImage("data/waku.bmp");
  fontSheet = LoadImage("data/font.bmp");
  titleLogo = CutImage(1, 76, 345, 85, fontSheet);
  titleBackground = LoadImage("data/titleback.bmp");
}
