/*
 * Loads each picture sheet from the data folder and cuts sprites from it into handle tables,
 * mostly in blocks of 16 slots per kind. LoadAssets keeps an order the cuts rely on: each sheet is
 * loaded before its cuts, LoadGrenades reuses the shot sheet LoadShots loaded, and the title logo
 * is cut from the font sheet loaded just before it. The font picture is read twice, once as a
 * glyph grid and once whole.
 */
#include "assets/assets.h"
#include "assets/data_folder.h"
#include "assets/font_sheet.h"
#include "assets/shot_catalogue.h"
#include "assets/sprites.h"
#include "assets/tile_catalogue.h"
#include "assets/unit_catalogue.h"
#include "platform/platform.h"

namespace {

// Frame f lies at x + dx*f, y + dy*f and goes to slot kind*16 + f; kind 3 with 4 frames fills
// slots 48..51.
void CutKind(const KindCut& k, int sheet, int* table, int firstFrame = 0) {
  for (int f = firstFrame; f < firstFrame + k.frames; f++)
    table[k.kind * 16 + f] = CutImage(k.x + k.dx * f, k.y + k.dy * f, k.w, k.h, sheet);
}

// Every tile is 120 by 120; a cut's sheet number counts from 1.
void CutTiles(const TileCut* cuts, int count, int* table) {
  for (int i = 0; i < count; i++)
    table[cuts[i].index] = CutImage(cuts[i].x, cuts[i].y, 120, 120, tileSheets[cuts[i].sheet - 1]);
}

void LoadTiles() {
  const char* names[5] = {"haikei1.bmp", "haikei2.bmp", "haikei3.bmp", "haikei4.bmp",
                          "haikei5.bmp"};
  for (int i = 0; i < 5; i++) tileSheets[i] = LoadImage(DataPath(names[i]).c_str());
  CutTiles(kFloorCuts, sizeof kFloorCuts / sizeof kFloorCuts[0], floorTiles);
  CutTiles(kTopCuts, sizeof kTopCuts / sizeof kTopCuts[0], topTiles);
}

void LoadEnemies() {
  enemySheet = LoadImage(DataPath("teki.bmp").c_str());
  for (const KindCut& k : kEnemyCuts) CutKind(k, enemySheet, enemySprites);
  bossSheet = LoadImage(DataPath("boss.bmp").c_str());
  for (const KindCut& k : kBossCuts) CutKind(k, bossSheet, enemySprites);
  // Turret kinds 10 and 11 come from the boss sheet, so bossSheet must already be loaded.
  for (const KindCut& k : kTurretCuts)
    CutKind(k, k.kind >= 10 && k.kind <= 11 ? bossSheet : enemySheet, turretSprites);
}

int CutFrame(const FrameRun& run, int f, int sheet) {
  return CutImage(run.X(f), run.Y(f), run.w, run.h, sheet);
}

// Frames 0.. of a run into table[first..].
void CutRun(const FrameRun& run, int sheet, int* table, int first) {
  for (int f = 0; f < run.frames; f++) table[first + f] = CutFrame(run, f, sheet);
}

void LoadShots() {
  shotSheet = LoadImage(DataPath("tama_01.bmp").c_str());
  CutRun(kGunShotRun, shotSheet, shotSprites, 0);
  // Shot slots: 0 on hold the gun shot, 16 the target mark, 32 the launch frame, 33 on the shell
  // and 48 on the bomb blast.
  shotSprites[16] = CutFrame(kTargetMarkRun, 0, shotSheet);
  // The shell's launch frame shares the gun shot's first picture.
  shotSprites[32] = CutFrame(kGunShotRun, 0, shotSheet);
  CutRun(kShellRun, shotSheet, shotSprites, 33);
  CutRun(kBombBlastRun, shotSheet, shotSprites, 48);
}

void LoadBullets() {
  bulletSheet = LoadImage(DataPath("tama_02.bmp").c_str());
  // Frames 1 to 4 of kinds 5 and 6 are then replaced with picture (f-1)%2 of LargeBulletRun(t, f),
  // that is 0, 1, 0, 1.
  for (int t = 0; t < kBulletKinds; t++) CutRun(BulletRow(t), bulletSheet, bulletSprites, t * 16);
  // The two large kinds fly with bigger pictures; their waiting frame stays small.
  for (int t = 5; t <= 6; t++)
    for (int f = 1; f <= 4; f++)
      bulletSprites[t * 16 + f] = CutFrame(*LargeBulletRun(t, f), (f - 1) % 2, bulletSheet);
}

void LoadGrenades() {
  // Reads shotSheet, so LoadShots must run first.
  grenadeSprites[0] = CutFrame(kGunShotRun, 0, shotSheet);
  CutRun(kGrenadeRun, shotSheet, grenadeSprites, 1);
  CutRun(kGrenadeBlastRun, shotSheet, grenadeBlastSprites, 0);
}

void LoadExplosions() {
  explosionSheet = LoadImage(DataPath("baku.BMP").c_str());
  // Four explosion kinds, 16 slots each.
  for (int t = 0; t < 4; t++) CutRun(kExplosionRuns[t], explosionSheet, explosionSprites, t * 16);
}

}  // namespace

void LoadAssets() {
  LoadImageGrid(DataPath("jiki.bmp").c_str(), 2, 2, 1, 64, 64, playerSprites);
  LoadImageGrid(DataPath("bonus.bmp").c_str(), 32, 16, 2, 16, 16, itemSprites);
  LoadImageGrid(DataPath(kFontPicture).c_str(), 255, 16, 16, kGlyphSize, kGlyphSize, fontGlyphs);
  LoadImageGrid(DataPath("font2.bmp").c_str(), 255, 16, 16, kGlyphSize, kGlyphSize, font2Glyphs);
  LoadTiles();
  LoadEnemies();
  LoadShots();
  LoadBullets();
  LoadGrenades();
  LoadExplosions();
  framePicture = LoadImage(DataPath("waku.bmp").c_str());
  fontSheet = LoadImage(DataPath(kFontPicture).c_str());
  titleLogo =
      CutImage(kTitleLogoCut.x, kTitleLogoCut.y, kTitleLogoCut.w, kTitleLogoCut.h, fontSheet);
  titleBackground = LoadImage(DataPath("titleback.bmp").c_str());
  gameOverBackground = LoadImage(DataPath("overback.bmp").c_str());
  endingBackground = LoadImage(DataPath("endback.bmp").c_str());
  stageClearBackground = LoadImage(DataPath("clearback.bmp").c_str());
}
