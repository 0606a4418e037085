// The enemy sheet and the boss sheet, laid out as the catalogue cuts them.
#include "assets/unit_catalogue.h"
#include "sheet.h"
#include "sheets.h"
#include "units.h"

namespace {

Box FrameBox(const KindCut& c, int f) { return {c.x + c.dx * f, c.y + c.dy * f, c.w, c.h}; }

// Turret kinds 3/4 and 7/8 share one picture, drawn as the first of each pair;
// 10 and 11 live on the boss sheet.
bool OwnsEnemySheetPicture(const KindCut& t) {
  if (t.kind == 10 || t.kind == 11) return false;
  for (const KindCut& earlier : kTurretCuts) {
    if (&earlier == &t) return true;
    if (earlier.x == t.x && earlier.y == t.y) return false;
  }
  return true;
}

const KindCut& TurretCut(int kind) { return kTurretCuts[kind - 1]; }

}  // namespace

Bitmap DrawEnemySheet() {
  Sheet sheet(512, 512);
  for (const KindCut& c : kEnemyCuts)
    for (int f = 0; f < c.frames; f++) sheet.Reserve(FrameBox(c, f));
  for (const KindCut& c : kTurretCuts)
    if (OwnsEnemySheetPicture(c)) sheet.Reserve(FrameBox(c, 0));
  for (const KindCut& c : kEnemyCuts)
    for (int f = 0; f < c.frames; f++) sheet.Place(DrawEnemy(c.kind, f, c.w, c.h), FrameBox(c, f));
  for (const KindCut& c : kTurretCuts)
    if (OwnsEnemySheetPicture(c)) sheet.Place(DrawTurret(c.kind, c.w, c.h), FrameBox(c, 0));
  return sheet.Image();
}

Bitmap DrawBossSheet() {
  Sheet sheet(416, 240);
  const Box alive = FrameBox(kBossCuts[0], 0), wreck = FrameBox(kBossCuts[0], 1);
  const Box gun = FrameBox(TurretCut(10), 0), brokenGun = FrameBox(TurretCut(11), 0);
  for (const Box& b : {alive, wreck, gun, brokenGun}) sheet.Reserve(b);
  sheet.Place(DrawBoss(false, alive.w, alive.h), alive);
  sheet.Place(DrawBoss(true, wreck.w, wreck.h), wreck);
  sheet.Place(DrawTurret(10, gun.w, gun.h), gun);
  sheet.Place(DrawTurret(11, brokenGun.w, brokenGun.h), brokenGun);
  return sheet.Image();
}
