// Enemy bullets: eight kinds, a waiting frame and four pulsing flight frames.
#include <cmath>

#include "glow.h"
#include "parts.h"
#include "sheet.h"
#include "sheets.h"

using namespace light;

namespace {

// Bullet colours by kind.
struct BulletLook {
  Rgb core, rim;
};
const BulletLook kBullets[8] = {
    {{255, 240, 150}, {255, 120, 20}},  // 0 accelerating
    {{255, 220, 230}, {240, 40, 90}},   // 1 plain
    {{250, 210, 255}, {170, 60, 255}},  // 2 heavier
    {{255, 255, 220}, {255, 200, 40}},  // 3 the biggest plain round
    {{210, 255, 200}, {60, 220, 60}},   // 4 homing
    {{255, 230, 200}, {255, 90, 40}},   // 5 bursting shell
    {{230, 240, 255}, {80, 140, 255}},  // 6 shell that fires its own
    {{220, 255, 255}, {40, 200, 200}},  // 7 spare
};

Canvas Bullet(int kind, int f, int size) {
  Canvas cv(size, size);
  const double c = size / 2.0;
  const BulletLook& look = kBullets[kind];
  const double pulse = (f == 0) ? 0.85 : 1.0 + 0.12 * std::sin((f - 1) * 1.5708);
  const double radius[8] = {3.2, 3.2, 4.2, 5.2, 3.2, 4.0, 4.0, 3.6};
  double r = radius[kind] * pulse;
  if (size > 16) r = 9.5 * pulse;
  if (kind == 4) {
    // A small homing dart with a flickering exhaust.
    Glow(cv, c - 5, c, 3.0 * pulse + (f % 2) * 0.8, kYellowHot, kOrange * 0.5);
    Canvas m(size, size);
    Mask body(size, size);
    body.Poly({{c - 5, c - 1.6}, {c + 3, c - 1.6}, {c + 6, c}, {c + 3, c + 1.6}, {c - 5, c + 1.6}});
    body.Poly({{c - 5, c - 4}, {c - 2, c - 1}, {c - 2, c + 1}, {c - 5, c + 4}});
    Solid(m, body, Rgb{170, 230, 150}, 1.2, 0, 1);
    m.Set(static_cast<int>(c + 4), static_cast<int>(c), look.rim);
    m.Set(static_cast<int>(c + 5), static_cast<int>(c), look.rim);
    cv.Draw(m, 0, 0);
  } else {
    Mask disc(size, size);
    disc.Ellipse(c, c, r, r);
    Fill(cv, disc, look.rim);
    Glow(cv, c - r * 0.2, c - r * 0.2, r * 0.85, look.core, look.rim, 1.5);
    if (size > 16) {
      // Big shells: a dark cross of seams that turns as they spin.
      const double a = f * 0.7854;
      for (int i = 0; i < 2; i++) {
        const double b = a + i * 1.5708;
        Line(cv, c - std::cos(b) * r * 0.8, c - std::sin(b) * r * 0.8, c + std::cos(b) * r * 0.8,
             c + std::sin(b) * r * 0.8, look.rim * 0.55, 1.2);
      }
      Mask hot(size, size);
      hot.Ellipse(c, c, r * 0.35, r * 0.35);
      Fill(cv, hot, look.core);
    }
  }
  Outline(cv, Rgb{24, 8, 12});
  return cv;
}

}  // namespace

Bitmap DrawBulletSheet() {
  Sheet sheet(128, 128);
  for (const FrameRun* run : {&kBigBulletFiveRun, &kBigBulletSixRun})
    for (int f = 0; f < run->frames; f++) sheet.Reserve(RunBox(*run, f));
  // Cells the large pictures cover are never drawn by the game; the others
  // hold every kind's frames, 0 waiting and 1..4 the flying pulse.
  for (int t = 0; t < kBulletKinds; t++) {
    const FrameRun row = BulletRow(t);
    for (int f = 0; f < row.frames; f++) sheet.Place(Bullet(t, f, row.w), RunBox(row, f));
  }
  for (int i = 0; i < 2; i++) {
    sheet.Place(Bullet(5, 1 + i, kBigBulletFiveRun.w), RunBox(kBigBulletFiveRun, i));
    sheet.Place(Bullet(6, 1 + i, kBigBulletSixRun.w), RunBox(kBigBulletSixRun, i));
  }
  return sheet.Image();
}
