// Enemy bullets: eight kinds, a waiting frame and four pulsing flight frames.
#include <cmath>

#include "glow.h"
#include "parts.h"
#include "sheet.h"
#include "sheets.h"

using namespace light;

namespace {

// Bullet colours by kind: saturated rims round white-hot cores, unlike any
// hull or floor, each inside a dark band so that it reads on snow as well as
// on asphalt.
struct BulletLook {
  Rgb core, rim;
};
const BulletLook kBullets[8] = {
    {{255, 236, 226}, {255, 36, 56}},   // 0 accelerating: red
    {{255, 228, 250}, {236, 40, 196}},  // 1 plain: magenta
    {{240, 228, 255}, {146, 70, 255}},  // 2 heavier: violet
    {{255, 255, 224}, {255, 206, 24}},  // 3 the biggest plain round: yellow
    {{224, 255, 214}, {60, 226, 80}},   // 4 homing: green
    {{255, 240, 214}, {255, 88, 28}},   // 5 bursting shell: orange
    {{226, 240, 255}, {56, 126, 255}},  // 6 shell that fires its own: blue
    {{222, 255, 255}, {28, 206, 218}},  // 7 spare: cyan
};
const Rgb kBulletRing = {14, 6, 12};

void Disc(Canvas& cv, double cx, double cy, double r, Rgb col) {
  Mask m(cv.w, cv.h);
  m.Ellipse(cx, cy, r, r);
  Fill(cv, m, col);
}

Canvas Bullet(int kind, int f, int size) {
  Canvas cv(size, size);
  const double c = size / 2.0;
  const BulletLook& look = kBullets[kind];
  const double pulse = (f == 0) ? 0.85 : 1.0 + 0.1 * std::sin((f - 1) * 1.5708);
  const double radius[8] = {4.7, 4.7, 4.8, 5.4, 0, 4.8, 4.8, 4.7};
  const double r = (size > 16 ? 10.5 : radius[kind]) * pulse;
  if (kind == 4) {
    // A homing dart with a flickering exhaust.
    const double k = 1.25;
    Glow(cv, c - 5 * k, c, (3.0 * pulse + (f % 2) * 0.8) * k, kYellowHot, kOrange * 0.5);
    Canvas m(size, size);
    Mask body(size, size);
    body.Poly({{c - 5 * k, c - 1.8 * k},
               {c + 3 * k, c - 1.8 * k},
               {c + 6 * k, c},
               {c + 3 * k, c + 1.8 * k},
               {c - 5 * k, c + 1.8 * k}});
    body.Poly(
        {{c - 5 * k, c - 4 * k}, {c - 2 * k, c - 1}, {c - 2 * k, c + 1}, {c - 5 * k, c + 4 * k}});
    Solid(m, body, look.rim, 1.2, 0, 1);
    m.Set(static_cast<int>(c + 4), static_cast<int>(c), look.core);
    m.Set(static_cast<int>(c + 5), static_cast<int>(c), look.core);
    cv.Draw(m, 0, 0);
  } else {
    Disc(cv, c, c, r, look.rim);
    Disc(cv, c - r * 0.1, c - r * 0.1, r * 0.76, Mix(look.core, look.rim, 0.25));
    if (size > 16) {
      // Big shells: a dark cross of seams that turns as they spin.
      const double a = f * 0.7854;
      for (int i = 0; i < 2; i++) {
        const double b = a + i * 1.5708;
        Line(cv, c - std::cos(b) * r * 0.85, c - std::sin(b) * r * 0.85, c + std::cos(b) * r * 0.85,
             c + std::sin(b) * r * 0.85, look.rim * 0.5, 1.2);
      }
    }
    Disc(cv, c - r * 0.2, c - r * 0.2, r * 0.32, look.core);
    // A deep shade of the colour inside the dark ring: two pixels of dark
    // round every round, however light the ground.
    Outline(cv, look.rim * 0.35);
  }
  Outline(cv, kBulletRing);
  return cv;
}

}  // namespace

Bitmap DrawBulletSheet() {
  Sheet sheet(128, 128);
  for (const FrameRun* run : {&kBigBulletFiveRun, &kBigBulletSixRun})
    for (int i = 0; i < run->frames; i++) sheet.Reserve(RunBox(*run, i));
  // Every kind's frames, 0 waiting and 1..4 the flying pulse; the large
  // kinds' flying frames are the large pictures, and the cells they cover
  // stay empty.
  for (int t = 0; t < kBulletKinds; t++) {
    const FrameRun row = BulletRow(t);
    for (int f = 0; f < row.frames; f++)
      if (!LargeBulletRun(t, f)) sheet.Place(Bullet(t, f, row.w), RunBox(row, f));
  }
  for (int t = 5; t <= 6; t++)
    for (int f = 1; f <= 2; f++) {
      const FrameRun& run = *LargeBulletRun(t, f);
      sheet.Place(Bullet(t, f, run.w), RunBox(run, f - 1));
    }
  return sheet.Image();
}
