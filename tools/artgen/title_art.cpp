// The title picture: night over the battlefield, a glow behind the logo and
// a dark plate behind the menu so its text stays clear.
#include <cmath>

#include "assets/font_sheet.h"
#include "assets/title_layout.h"
#include "backdrop_kit.h"
#include "panel_kit.h"
#include "parts.h"
#include "sheet.h"
#include "sheets.h"
#include "units.h"

namespace {

void Sky(Canvas& cv) {
  for (int y = 0; y < 480; y++)
    for (int x = 0; x < 640; x++) {
      const double t = y / 479.0;
      Rgb c = Mix(Rgb{8, 12, 30}, Rgb{34, 30, 44}, t);
      // A low red glow of fires on the horizon.
      const double h = std::exp(-std::pow((y - 300) / 60.0, 2));
      c = c + Rgb{70, 22, 10} * (h * (0.5 + 0.5 * Fbm(x / 40.0, y / 20.0, 77, 3)));
      if (Hash(x, y, 78) > 0.9985 && y < 230) c = Rgb{200, 210, 230} * (0.5 + Hash(x, y, 79) * 0.5);
      cv.Set(x, y, c);
    }
}

void GroundGrid(Canvas& cv) {
  // A perspective grid over the ground below the horizon.
  for (int y = 330; y < 480; y++) {
    const double depth = (y - 322.0);
    for (int x = 0; x < 640; x++) {
      const double u = (x - 320) / depth * 40;
      const double v = 3000 / depth;
      const bool line = std::fabs(u - std::round(u / 60) * 60) < 1.2 * 40 / depth * 2 ||
                        std::fabs(v - std::round(v / 8) * 8) < 0.5;
      const Rgb base = Mix(Rgb{26, 20, 24}, Rgb{14, 12, 18}, (y - 330) / 150.0);
      cv.Set(x, y, line ? base + Rgb{40, 16, 10} * (1 - (y - 330) / 300.0) : base);
    }
  }
}

// A glow round the logo's place, with a line of light above and below it.
void LogoHalo(Canvas& cv) {
  const int cx = kLogoCentreX, cy = kLogoCentreY, lines = kTitleLogoCut.h / 2 + 10;
  for (int y = cy - 67; y < cy + 67; y++)
    for (int x = 0; x < 640; x++) {
      const double dx = (x - cx) / 260.0, dy = (y - cy) / 62.0;
      const double d = dx * dx + dy * dy;
      if (d < 1) cv.Set(x, y, cv.Get(x, y) + Rgb{30, 60, 110} * (1 - d) * 0.6);
    }
  for (int x = cx - 280; x < cx + 280; x++) {
    const double fade = 1 - std::fabs(x - cx) / 280.0;
    cv.Set(x, cy - lines, cv.Get(x, cy - lines) + Rgb{80, 130, 200} * fade);
    cv.Set(x, cy + lines, cv.Get(x, cy + lines) + Rgb{200, 60, 40} * fade);
  }
}

// The player's tank, large and dark, heading up the right side; an enemy
// tank facing it on the left.
void Silhouette(Canvas& cv) {
  Canvas tank = PlayerHull();
  tank.Draw(PlayerTurret(), 0, 0);
  cv.Draw(Rotate90(Enlarged(tank, 2, Rgb{60, 90, 140}), 3), 504, 336);
  Canvas enemy = DrawEnemy(3, 0, 64, 55);
  enemy.Draw(DrawTurret(1, 59, 35), 32 - 4 - 30, 27 - 17);
  cv.Draw(Rotate90(Enlarged(enemy, 2, Rgb{150, 70, 50}), 3), 14, 336);
}

}  // namespace

Bitmap DrawTitleBackground() {
  Canvas cv(640, 480);
  Sky(cv);
  GroundGrid(cv);
  Silhouette(cv);
  LogoHalo(cv);
  // Menu plate round the high score, the difficulties and the rows. The
  // rows are drawn before this picture, so its inside stays black
  // (see-through) to let them show.
  const int x0 = kMenuCursorX - 14, x1 = kDifficultyX[3] + 6 * kGlyphSize + 16;
  const int y0 = kTitleHiScoreY - 12, y1 = kMenuRowsY + kMenuRowCount * kMenuRowStep + 12;
  MetalPanel(cv, x0, y0, x1, y1, Rgb{30, 36, 48}, 501);
  for (int y = y0 + 6; y < y1 - 6; y++)
    for (int x = x0 + 6; x < x1 - 6; x++) cv.Clear(x, y);
  for (int x = x0 + 6; x < x1 - 6; x++) cv.Set(x, kMenuRowsY - 10, Rgb{60, 70, 90});
  ScreenBorder(cv);
  Sheet sheet(640, 480);
  sheet.Blit(cv, 0, 0);
  return sheet.Image();
}
