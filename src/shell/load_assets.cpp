#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/sprites.h"
#include "shell/tile_catalogue.h"
#include "shell/unit_catalogue.h"

namespace {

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
