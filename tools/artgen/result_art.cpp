// The pictures behind the game over, ending and stage-clear screens: the
// same night battlefield as the title, lost, won, or held for now, with dark
// plates where the texts fall.
#include <cmath>
#include <cstring>

#include "assets/bonus_layout.h"
#include "assets/font_sheet.h"
#include "assets/result_layout.h"
#include "backdrop_kit.h"
#include "glow.h"
#include "sheet.h"
#include "sheets.h"
#include "units.h"

namespace {

constexpr int kHorizonY = 330;

// Sky from `top` to `horizon`, with drifting smoke and a glow along the
// horizon.
void Sky(Canvas& cv, Rgb top, Rgb horizon, Rgb smoke, Rgb glow, uint32_t seed) {
  for (int y = 0; y < kHorizonY; y++)
    for (int x = 0; x < 640; x++) {
      Rgb c = Mix(top, horizon, std::pow(y / double(kHorizonY), 1.6));
      const double s = Fbm(x / 90.0, y / 35.0, seed, 4);
      c = c + smoke * std::max(0.0, s - 0.45) * 2;
      c = c + glow * std::exp(-std::pow((y - kHorizonY) / 45.0, 2));
      cv.Set(x, y, c);
    }
}

// Broken ground below the horizon, darker towards the viewer.
void Ground(Canvas& cv, Rgb near, Rgb far, uint32_t seed) {
  for (int y = kHorizonY; y < 480; y++)
    for (int x = 0; x < 640; x++) {
      const double depth = (y - kHorizonY) / double(480 - kHorizonY);
      const double n = Fbm(x / (12.0 + 40 * depth), y / (4.0 + 20 * depth), seed, 4);
      cv.Set(x, y, Mix(far, near, depth) * (0.7 + 0.6 * n));
    }
}

// A column of smoke rising from (cx, base), leaning right as it climbs.
void SmokeColumn(Canvas& cv, int cx, int base, int height, Rgb col, uint32_t seed) {
  for (int y = base - height; y < base; y++) {
    const double up = (base - y) / double(height);
    const double mid = cx + up * up * 60, half = 16 + up * 50;
    for (int x = int(mid - half * 1.6); x < int(mid + half * 1.6); x++) {
      if (!cv.In(x, y)) continue;
      const double d = std::fabs(x - mid) / half;
      const double a = (1 - d) * (1 - up) * (0.6 + Fbm(x / 14.0, y / 14.0, seed, 3));
      if (a > 0) cv.Set(x, y, Mix(cv.Get(x, y), col, std::min(a, 0.85)));
    }
  }
}

// The player's tank, or what is left of it, large at the front.
Canvas Tank(Rgb tint) {
  Canvas tank = PlayerHull();
  tank.Draw(PlayerTurret(), 0, 0);
  return Rotate90(Enlarged(tank, 2, tint), 3);
}

Canvas Enemy(Rgb tint, int quarterTurns) {
  Canvas enemy = DrawEnemy(3, 0, 64, 55);
  enemy.Draw(DrawTurret(1, 59, 35), 32 - 4 - 30, 27 - 17);
  return Rotate90(Enlarged(enemy, 2, tint), quarterTurns);
}

// Plates under the score block, the caption and (in the ending) the credit
// lines, each a little wider than the longest text it carries.
void Plates(Canvas& cv, int lowestTextY, Rgb rim) {
  const int left = kResultLabelX - kGlyphSize,
            right = kNewRecordX + (std::strlen(kNewRecordText) + 1) * kGlyphSize;
  // The top plate starts above the screen so that its faded edge does not
  // fall on the HI-SCORE row at the very top.
  TextPlate(cv, 0, kResultHiScoreY - 8, 640, kResultHiScoreY + kGlyphSize + 6, 0.25, rim);
  TextPlate(cv, left, kResultScoreY - 8, right, kNewRecordY + kGlyphSize + 8, 0.3, rim);
  TextPlate(cv, left, kResultCaptionY - 8, right, lowestTextY + kGlyphSize + 8, 0.22, rim);
}

Bitmap OnSheet(const Canvas& cv) {
  Sheet sheet(640, 480);
  sheet.Blit(cv, 0, 0);
  return sheet.Image();
}

Bitmap Finish(Canvas& cv, int lowestTextY, Rgb rim) {
  ScreenBorder(cv);
  Plates(cv, lowestTextY, rim);
  return OnSheet(cv);
}

// Under the bonus block, from its first label to the product's last digit,
// and under CLEAR.
void BonusPlates(Canvas& cv, Rgb rim) {
  const int left = kBonusLeftX - kGlyphSize;
  const int right = kBonusProductX + (kBonusProductLast + 2) * kGlyphSize;
  TextPlate(cv, left, kBonusEnergyLabelY - 10, right, kBonusSumY + kGlyphSize + 10, 0.25, rim);
  constexpr int kClearLength = 5;
  TextPlate(cv, left, kBonusClearY - 8, kBonusLeftX + (kClearLength + 1) * kGlyphSize,
            kBonusClearY + kGlyphSize + 8, 0.25, rim);
}

}  // namespace

// Lost: the tank burns at the front while two enemies close in.
Bitmap DrawGameOverBackground() {
  Canvas cv(640, 480);
  Sky(cv, Rgb{6, 4, 8}, Rgb{40, 16, 14}, Rgb{30, 24, 26}, Rgb{90, 24, 8}, 301);
  Ground(cv, Rgb{14, 10, 10}, Rgb{34, 20, 16}, 302);
  cv.Draw(Enemy(Rgb{110, 40, 30}, 0), -30, 350);
  cv.Draw(Enemy(Rgb{110, 40, 30}, 2), 542, 340);
  const Canvas wreck = Tank(Rgb{58, 44, 40});
  cv.Draw(wreck, 320 - wreck.w / 2, 352);
  Canvas fire(640, 480);
  Glow(fire, 320, 400, 70, Rgb{200, 80, 20}, Rgb{60, 10, 0}, 1.5);
  for (int y = 0; y < 480; y++)
    for (int x = 0; x < 640; x++)
      if (fire.On(x, y)) AddLight(cv, x, y, fire.Get(x, y) * 0.6);
  SmokeColumn(cv, 320, 400, 300, Rgb{22, 18, 20}, 303);
  return Finish(cv, kResultCaptionY, Rgb{120, 40, 30});
}

// Won: dawn over the field, the boss a smoking wreck behind the tank.
Bitmap DrawEndingBackground() {
  Canvas cv(640, 480);
  Sky(cv, Rgb{10, 14, 40}, Rgb{110, 64, 50}, Rgb{20, 20, 30}, Rgb{120, 70, 30}, 311);
  Ground(cv, Rgb{12, 16, 14}, Rgb{36, 36, 30}, 312);
  const Canvas boss = Enlarged(DrawBoss(true, 158, 238), 1, Rgb{80, 64, 60});
  cv.Draw(Rotate90(boss, 1), -10, 350);
  SmokeColumn(cv, 110, 420, 360, Rgb{34, 30, 36}, 313);
  const Canvas tank = Tank(Rgb{70, 100, 150});
  cv.Draw(tank, 420, 340);
  return Finish(cv, kEndingCreditY + kEndingCreditStep, Rgb{80, 130, 200});
}

// Held for now: dusk over a cleared field, the tank standing among the
// burnt-out enemies.
Bitmap DrawStageClearBackground() {
  Canvas cv(640, 480);
  Sky(cv, Rgb{8, 10, 26}, Rgb{70, 44, 52}, Rgb{24, 22, 30}, Rgb{100, 56, 24}, 321);
  Ground(cv, Rgb{12, 14, 12}, Rgb{32, 30, 26}, 322);
  cv.Draw(Enemy(Rgb{60, 48, 44}, 1), -44, 352);
  cv.Draw(Enemy(Rgb{60, 48, 44}, 3), 520, 372);
  SmokeColumn(cv, 20, 400, 240, Rgb{26, 22, 26}, 323);
  SmokeColumn(cv, 570, 420, 200, Rgb{26, 22, 26}, 324);
  const Canvas tank = Tank(Rgb{90, 120, 90});
  cv.Draw(tank, 320 - tank.w / 2, 340);
  ScreenBorder(cv);
  BonusPlates(cv, Rgb{110, 140, 90});
  return OnSheet(cv);
}
