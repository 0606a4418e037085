#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/game_folders.h"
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
  const char* names[5] = {"haikei1.bmp", "haikei2.bmp", "haikei3.bmp", "haikei4.bmp", "haikei5.bmp"};
  for (int i = 0; i < 5; i++) tileSheets[i] = LoadImage(DataPath(names[i]).c_str());
  CutTiles(kFloorCuts, sizeof kFloorCuts / sizeof kFloorCuts[0], floorTiles);
  CutTiles(kTopCuts, sizeof kTopCuts / sizeof kTopCuts[0], topTiles);
}

void LoadEnemies() {
  enemySheet = LoadImage(DataPath("teki.bmp").c_str());
  for (const KindCut& k : kEnemyCuts) CutKind(k, enemySheet, enemySprites);
  bossSheet = LoadImage(DataPath("boss.bmp").c_str());
  for (const KindCut& k : kBossCuts) CutKind(k, bossSheet, enemySprites);
  for (const KindCut& k : kTurretCuts) CutKind(k, k.kind >= 10 && k.kind <= 11 ? bossSheet : enemySheet, turretSprites);
}

void LoadShots() {
  shotSheet = LoadImage(DataPath("tama_01.bmp").c_str());
  for (int f = 0; f < 8; f++) shotSprites[f] = CutImage(32 * f, 0, 32, 32, shotSheet);
  shotSprites[16] = CutImage(100, 46, 30, 30, shotSheet);
  // The shell's launch frame shares the gun shot's first picture.
  shotSprites[32] = CutImage(0, 0, 32, 32, shotSheet);
  for (int f = 1; f <= 5; f++) shotSprites[32 + f] = CutImage(89 + 11 * f, 34, 9, 10, shotSheet);
  for (int f = 0; f < 4; f++) shotSprites[48 + f] = CutImage(1 + 105 * f, 88, 103, 103, shotSheet);
}

void LoadBullets() {
  bulletSheet = LoadImage(DataPath("tama_02.bmp").c_str());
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
  explosionSheet = LoadImage(DataPath("baku.BMP").c_str());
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
  LoadImageGrid(DataPath("jiki.bmp").c_str(), 2, 2, 1, 64, 64, playerSprites);
  LoadImageGrid(DataPath("bonus.bmp").c_str(), 32, 16, 2, 16, 16, itemSprites);
  LoadImageGrid(DataPath(kFontPicture).c_str(), 255, 16, 16, 12, 12, fontGlyphs);
  LoadImageGrid(DataPath("font2.bmp").c_str(), 255, 16, 16, 12, 12, font2Glyphs);
  LoadTiles();
  LoadEnemies();
  LoadShots();
  LoadBullets();
  LoadGrenades();
  LoadExplosions();
  framePicture = LoadImage(DataPath("waku.bmp").c_str());
  fontSheet = LoadImage(DataPath(kFontPicture).c_str());
  titleLogo = CutImage(1, 76, 345, 85, fontSheet);
  titleBackground = LoadImage(DataPath("titleback.bmp").c_str());
}
