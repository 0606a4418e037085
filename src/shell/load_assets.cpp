/*
 * Loads every picture the game draws into the shared sprite tables: each sheet is loaded once,
 * then cut into frames at places given by the catalogue tables. LoadAssets runs the loaders in a
 * fixed order, and that order matters: LoadGrenades cuts from shotSheet, so it must follow
 * LoadShots. Most tables give each kind a block of 16 slots, so kind k, frame f lands at k*16+f.
 */
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/font_sheet.h"
#include "shell/shot_catalogue.h"
#include "shell/sprites.h"
#include "shell/tile_catalogue.h"
#include "shell/unit_catalogue.h"

namespace {

// Frame f is cut f steps of (dx, dy) from (x, y): with 4 frames, dx 64 and dy 0, the corners are
// at x 0, 64, 128 and 192. firstFrame shifts both the slot and the step. k.frames must stay within
// 16, or the frames land in the next kind's block.
void CutKind(const KindCut& k, int sheet, int* table, int firstFrame = 0) {
  for (int f = firstFrame; f < firstFrame + k.frames; f++)
    table[k.kind * 16 + f] = CutImage(k.x + k.dx * f, k.y + k.dy * f, k.w, k.h, sheet);
}

// Every tile is a 120 by 120 square. TileCut.sheet counts from 1, so sheet 1 reads tileSheets[0];
// the sheets must be loaded first.
void CutTiles(const TileCut* cuts, int count, int* table) {
  for (int i = 0; i < count; i++)
    table[cuts[i].index] = CutImage(cuts[i].x, cuts[i].y, 120, 120, tileSheets[cuts[i].sheet - 1]);
}

void LoadTiles() {
  const char* paths[5] = {"data/haikei1.bmp", "data/haikei2.bmp", "data/haikei3.bmp",
                          "data/haikei4.bmp", "data/haikei5.bmp"};
  // All five sheets are loaded before any cut, because a cut may name any of them.
  for (int i = 0; i < 5; i++) tileSheets[i] = LoadImage(paths[i]);
  CutTiles(kFloorCuts, sizeof kFloorCuts / sizeof kFloorCuts[0], floorTiles);
  CutTiles(kTopCuts, sizeof kTopCuts / sizeof kTopCuts[0], topTiles);
}

void LoadEnemies() {
  enemySheet = LoadImage("data/teki.bmp");
  for (const KindCut& k : kEnemyCuts) CutKind(k, enemySheet, enemySprites);
  bossSheet = LoadImage("data/boss.bmp");
  // Bosses share enemySprites with ordinary enemies, so a boss kind equal to an enemy kind would
  // replace that enemy's frames.
  for (const KindCut& k : kBossCuts) CutKind(k, bossSheet, enemySprites);
  // Turrets of kinds 10 and 11 are cut from the boss sheet, and every other turret from the enemy
  // sheet.
  for (const KindCut& k : kTurretCuts) CutKind(k, k.kind >= 10 && k.kind <= 11 ? bossSheet : enemySheet, turretSprites);
}

// The corner comes from the run's X(f) and Y(f); every frame is the run's w by h.
int CutFrame(const FrameRun& run, int f, int sheet) { return CutImage(run.X(f), run.Y(f), run.w, run.h, sheet); }

// Frames 0.. of a run into table[first..].
void CutRun(const FrameRun& run, int sheet, int* table, int first) {
  for (int f = 0; f < run.frames; f++) table[first + f] = CutFrame(run, f, sheet);
}

void LoadShots() {
  shotSheet = LoadImage("data/tama_01.bmp");
  CutRun(kGunShotRun, shotSheet, shotSprites, 0);
  // Slot 16 takes only the first frame of the target mark run.
  shotSprites[16] = CutFrame(kTargetMarkRun, 0, shotSheet);
  // The shell's launch frame shares the gun shot's first picture.
  shotSprites[32] = CutFrame(kGunShotRun, 0, shotSheet);
  // The shell's own frames follow from 33, after its launch frame at 32.
  CutRun(kShellRun, shotSheet, shotSprites, 33);
  CutRun(kBombBlastRun, shotSheet, shotSprites, 48);
}

void LoadBullets() {
  bulletSheet = LoadImage("data/tama_02.bmp");
  // Bullet type t owns slots t*16 onward. Types 5 and 6 then have frames 1 to 4 replaced: (f - 1)
  // % 2 gives frame 0 of LargeBulletRun(t, f) for f 1 and 3, and frame 1 for f 2 and 4. Frame 0
  // keeps the small picture from the row.
  for (int t = 0; t < kBulletKinds; t++) CutRun(BulletRow(t), bulletSheet, bulletSprites, t * 16);
  // The two large kinds fly with bigger pictures; their waiting frame stays small.
  for (int t = 5; t <= 6; t++)
    for (int f = 1; f <= 4; f++) bulletSprites[t * 16 + f] = CutFrame(*LargeBulletRun(t, f), (f - 1) % 2, bulletSheet);
}

void LoadGrenades() {
  // Slot 0 is the gun shot's first picture, cut again from shotSheet, which LoadShots must already
  // have loaded. The grenade's own frames follow from slot 1.
  grenadeSprites[0] = CutFrame(kGunShotRun, 0, shotSheet);
  CutRun(kGrenadeRun, shotSheet, grenadeSprites, 1);
  CutRun(kGrenadeBlastRun, shotSheet, grenadeBlastSprites, 0);
}

void LoadExplosions() {
  explosionSheet = LoadImage("data/baku.BMP");
  // Four explosion kinds of 16 slots each.
  for (int t = 0; t < 4; t++) CutRun(kExplosionRuns[t], explosionSheet, explosionSprites, t * 16);
}

}  // namespace

void LoadAssets() {
  LoadImageGrid("data/jiki.bmp", 2, 2, 1, 64, 64, playerSprites);
  LoadImageGrid("data/bonus.bmp", 32, 16, 2, 16, 16, itemSprites);
  LoadImageGrid("data/font.bmp", 255, 16, 16, kGlyphSize, kGlyphSize, fontGlyphs);
  LoadImageGrid("data/font2.bmp", 255, 16, 16, kGlyphSize, kGlyphSize, font2Glyphs);
  LoadTiles();
  LoadEnemies();
  LoadShots();
  LoadBullets();
  LoadGrenades();
  LoadExplosions();
  framePicture = LoadImage("data/waku.bmp");
  // font.bmp is loaded a second time as one whole sheet, apart from its glyph grid, so the title
  // logo can be cut from it.
  fontSheet = LoadImage("data/font.bmp");
  titleLogo = CutImage(kTitleLogoCut.x, kTitleLogoCut.y, kTitleLogoCut.w, kTitleLogoCut.h, fontSheet);
  titleBackground = LoadImage("data/titleback.bmp");
}
