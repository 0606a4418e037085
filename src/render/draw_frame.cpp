/*
 * Draws one frame of a run from the game state, layer by layer, setting the blend mode before each
 * layer. The order is floor tiles, tank, enemies and turrets, explosions, items, gun shots, enemy
 * bullets, top tiles, grenades, bomb and HUD. World positions are Fixed10 and go through
 * ToScreenX/ToScreenY and ToPixels before drawing. After the play frames of a stage clear, the
 * bonus screen is drawn in place of everything else. DrawFrames can switch all drawing off.
 */
#include "render/draw_frame.h"

#include "actors/fixed_math.h"
#include "assets/bonus_layout.h"
#include "assets/font_sheet.h"
#include "assets/hud_layout.h"
#include "assets/sprites.h"
#include "platform/platform.h"
#include "player/player.h"
#include "player/shot_table.h"
#include "player/tank_weapons.h"
#include "render/backdrop.h"
#include "render/text.h"
#include "world/actor_lists.h"
#include "world/game_state.h"
#include "world/stage_clear.h"
#include "world/terrain_tile.h"

namespace {

// Read by DrawFrame on every call and set only by DrawFrames.
bool framesDrawn = true;

template <int N>
int Pick(const int (&table)[N], int32_t index) {
  // An index outside the table gives handle 0 instead of reading past the end.
  return index >= 0 && index < N ? table[index] : 0;
}

// World Fixed10 goes to screen pixels, and headings go to radians. For example, 256 becomes about
// 1.57.
void DrawAt(int32_t x, int32_t y, double scale, int32_t angle, int handle) {
  DrawImageRotated(ToPixels(ToScreenX(x)), ToPixels(ToScreenY(y)), scale, angle * kRadiansPerUnit,
                   handle, 1, 0);
}

void Plain() { SetBlend(0, 100); }
void Additive(int weight) { SetBlend(2, weight); }

// Draws the picture chosen for every tile that can show in the play field.
template <class Choose>
void DrawTiles(Choose choose) {
  // The camera is in whole pixels, so a tile's screen centre is its world centre minus the camera.
  const int32_t camX = ToPixels(gs.cameraX), camY = ToPixels(gs.cameraY);
  // A tile shows while its centre is within half a tile of the field.
  constexpr int32_t kNear = -kTilePx / 2, kFar = kFieldPx + kTilePx / 2;
  for (int r = 0; r < kMapRows; r++) {
    for (int c = 0; c < kMapCols; c++) {
      const int32_t cx = kTilePx * c + kTilePx / 2 - camX, cy = kTilePx * r + kTilePx / 2 - camY;
      // Tiles whose centre lies more than half a tile outside the field are skipped.
      if (!(kNear < cx && cx < kFar && kNear < cy && cy < kFar)) continue;
      const int handle = choose(gs.stageTiles[r][c]);
      // A handle of 0 means this layer draws nothing for that tile code.
      if (handle) DrawImageRotated(cx, cy, 1.0, 0.0, handle, 1, 0);
    }
  }
}

// Sprites sit 16 frames per type, so index = type * 16 + frame, and `size` bounds it.
void DrawList(const cChara& list, const int* table, int size) {
  for (const CharaNode* p = list.head; p; p = p->next) {
    if (p->state == kStateDead) continue;
    const int32_t index = p->type * 16 + p->frame;
    if (index >= 0 && index < size) DrawAt(p->x, p->y, 1.0, p->angle, table[index]);
  }
}

// The hull is drawn first and the turret over it.
void DrawTank() {
  CharaNode& tank = player.rec;
  // A tank blown up by a hit vanishes; one that ran dry stays in sight.
  if (!(gs.deathTimer < 2 || gs.energyOut == 1)) return;
  DrawAt(tank.x, tank.y, 1.0, tank.angle, playerSprites[0]);
  DrawAt(tank.x, tank.y, 1.0, tank.turretAngle(), playerSprites[1]);
}

// Explosions shrink with age by a scale of 1 - 0.005 * age. For example, age 100 draws at half
// size.
void DrawExplosions() {
  for (const CharaNode* p = effectList.head; p; p = p->next)
    if (p->state != kStateDead)
      DrawAt(p->x, p->y, 1.0 - 0.005 * p->age, p->angle,
             Pick(explosionSprites, p->type * 16 + p->frame));
}

void DrawItems() {
  for (const CharaNode* p = itemList.head; p; p = p->next)
    if (p->state != kStateDead) DrawAt(p->x, p->y, 1.0, 0, Pick(itemSprites, p->frame));
}

// Only the gun entries 0..7 are drawn here; DrawBomb draws the bomb.
void DrawPlayerShots() {
  for (int i = 0; i < kBombEntry; i++)
    if (shots.state[i] != kShotFree)
      DrawAt(shots.x[i], shots.y[i], 1.0, shots.angle[i],
             Pick(shotSprites, shots.type[i] * 16 + shots.frame[i]));
}

// Type 1 is a flying grenade and type 2 its blast. The blast shows only on even timer frames, at
// blastStep tenths of its size. Other types are not drawn.
void DrawGrenades() {
  for (const CharaNode* p = grenadeList.head; p; p = p->next) {
    if (p->type == 1) {
      DrawAt(p->x, p->y, 1.0, p->angle, Pick(grenadeSprites, p->frame));
    } else if (p->type == 2) {
      Additive(200);
      if (p->timer % 2 == 0)
        DrawAt(p->x, p->y, p->blastStep() * 0.1, 0, Pick(grenadeBlastSprites, p->frame));
    }
  }
}

// With the bomb slot free, the reticle appears once the charge is above kLaunchCharge, meaning a
// release would throw. In flight the sprite is 32 + frame. The blast uses 48 + frame, drawn every
// other frame at range tenths: range 20 draws at double size.
void DrawBomb() {
  const int b = kBombEntry;
  switch (shots.state[b]) {
    case kShotFree:
      if (player.rec.charge() > kLaunchCharge)
        DrawAt(player.rec.reticleX(), player.rec.reticleY(), 1.0, 0, shotSprites[16]);
      break;
    case kShotFlying:
      DrawAt(shots.x[b], shots.y[b], 1.0, shots.angle[b], Pick(shotSprites, 32 + shots.frame[b]));
      break;
    case kShotBlast:
      Additive(200);
      if (shots.timer[b] % 2 == 0)
        DrawAt(shots.x[b], shots.y[b], shots.range[b] * 0.1, 0,
               Pick(shotSprites, 48 + shots.frame[b]));
      break;
    default: break;
  }
}

// Each mark is a five-pixel plus on the radar, scaled down by kRadarScale from world pixels.
void RadarMark(int32_t x, int32_t y, unsigned colour) {
  const int px = kRadarLeft + ToPixels(x) / kRadarScale, py = kRadarTop + ToPixels(y) / kRadarScale;
  DrawPixel(px, py, colour);
  DrawPixel(px - 1, py, colour);
  DrawPixel(px + 1, py, colour);
  DrawPixel(px, py - 1, colour);
  DrawPixel(px, py + 1, colour);
}

// The energy bar is cut to w = energy * kFullGauge.w / kFullEnergy pixels, so half energy gives
// half width. Both images are centred from kGaugeLeft, so their left edges line up. The cut images
// are freed after drawing, every frame.
void DrawHud() {
  const int gauge = CutImage(kEmptyGauge.x, kEmptyGauge.y, kEmptyGauge.w, kEmptyGauge.h, fontSheet);
  DrawImageRotated(kGaugeLeft + kEmptyGauge.w / 2, kGaugeMidY, 1.0, 0.0, gauge, 1, 0);
  const int32_t w = gs.energy * kFullGauge.w / kFullEnergy;
  const int bar = CutImage(kFullGauge.x, kFullGauge.y, w, kFullGauge.h, fontSheet);
  DrawImageRotated(kGaugeLeft + w / 2, kGaugeMidY, 1.0, 0.0, bar, 1, 0);
  FreeImage(gauge, 0);
  FreeImage(bar, 0);

  DrawImageRotated(kPanel.x + kPanel.w / 2, kPanel.y + kPanel.h / 2, 1.0, 0.0, framePicture, 1, 0);
  // Masking with & 3 keeps the index within four entries.
  DrawNumber(kHiScoreSlot.x, kHiScoreSlot.y, gs.hiScore[gs.difficulty & 3], kHiScoreSlot.last);
  DrawNumber(kScoreSlot.x, kScoreSlot.y, gs.score, kScoreSlot.last);
  DrawNumber(kStageSlot.x, kStageSlot.y, gs.stage, kStageSlot.last);
  const int32_t lives = player.rec.lives();
  // The spare tanks shown are lives - 1, never below 0.
  DrawNumber(kTanksSlot.x, kTanksSlot.y, (lives > 1 ? lives : 1) - 1, kTanksSlot.last);

  for (const CharaNode* e = enemyList.head; e; e = e->next)
    if (e->state != kStateDead) RadarMark(e->x, e->y, 0xFF0000);
  // The player's cyan mark is drawn after the enemies' red ones, so it stays on top.
  RadarMark(player.rec.x, player.rec.y, 0x00FFFF);

  if (gs.energy == 0) DrawText(kEnergyEmptyX, kFieldMessageY, "ENERGY EMPTY");
  if (gs.startDelay > 0) DrawText(kStartMessageX, kFieldMessageY, "START");
}

// Shows the energy part, the level and stage multiplier, and their product as the bonus sum.
void DrawBonusScreen() {
  const int32_t energyPart = StageBonusEnergyPart();
  const int32_t multiplier = StageBonusMultiplier();
  DrawBackdrop(stageClearBackground);
  DrawText(kBonusLeftX, kBonusEnergyLabelY, "ENERGY AND LIFE");
  DrawNumber(kBonusLeftX, kBonusEnergyY, energyPart, kBonusFigureLast);
  DrawText(kBonusLeftX, kBonusMultiplierLabelY, "LEVEL AND STAGE");
  DrawNumber(kBonusLeftX, kBonusMultiplierY, multiplier, kBonusFigureLast);
  DrawText(kBonusLeftX, kBonusSumLabelY, "BONUS");
  DrawNumber(kBonusSumEnergyX, kBonusSumY, energyPart, kBonusSumEnergyLast);
  DrawText(kBonusTimesX, kBonusSumY, "*");
  DrawNumber(kBonusSumMultiplierX, kBonusSumY, multiplier, kBonusSumMultiplierLast);
  DrawText(kBonusEqualsX, kBonusSumY, "=");
  DrawNumber(kBonusProductX, kBonusSumY, energyPart * multiplier, kBonusProductLast);
  DrawText(kBonusLeftX, kBonusClearY, "CLEAR");
}

}  // namespace

void DrawFrames(bool on) { framesDrawn = on; }

void DrawFrame() {
  if (!framesDrawn) return;
  // The bonus screen replaces the whole play field and HUD.
  if (gs.clearCounter > kClearPlayFrames) {
    DrawBonusScreen();
    return;
  }
  Plain();
  DrawTiles([](int32_t code) { return Pick(floorTiles, TileFloor(code)); });
  Plain();
  DrawTank();
  Plain();
  DrawList(enemyList, enemySprites, 64 * 16);
  DrawList(turretList, turretSprites, 64 * 16);
  Additive(125);
  DrawExplosions();
  Plain();
  DrawItems();
  Additive(200);
  DrawPlayerShots();
  Plain();
  DrawList(bulletList, bulletSprites, 8 * 16);
  Plain();
  // Top tiles cover the tank, enemies, shots and bullets, but not grenades, the bomb or the HUD.
  DrawTiles([](int32_t code) { return Pick(topTiles, TileTop(code)); });
  Additive(200);
  DrawGrenades();
  Plain();
  DrawBomb();
  Plain();
  DrawHud();
}
