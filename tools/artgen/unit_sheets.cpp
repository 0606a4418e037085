// The enemy sheet and the boss sheet, laid out as the catalogue cuts them.
#include "sheet.h"
#include "sheets.h"
#include "units.h"

namespace {

struct Cut {
  int kind, frames, x, y, w, h, dx, dy;
};

const Cut kEnemies[] = {
    {1, 1, 8, 13, 42, 37, 0, 0},      {2, 1, 345, 6, 75, 51, 0, 0},    {3, 1, 1, 69, 64, 55, 0, 0},
    {4, 1, 77, 1, 126, 91, 0, 0},     {5, 4, 275, 1, 68, 81, 0, 83},   {6, 1, 205, 22, 53, 50, 0, 0},
    {7, 1, 76, 108, 131, 94, 0, 0},   {8, 1, 210, 77, 54, 45, 0, 0},   {9, 1, 210, 152, 48, 52, 0, 0},
    {10, 1, 202, 204, 67, 78, 0, 0},  {11, 1, 2, 250, 95, 79, 0, 0},   {12, 1, 106, 288, 124, 92, 0, 0},
    {13, 4, 106, 416, 48, 56, 49, 0}, {14, 4, 442, 1, 68, 81, 0, 83},  {15, 1, 311, 409, 108, 102, 0, 0},
};

// Turret kinds 3/4 and 7/8 share a picture; 10 and 11 live on the boss sheet.
const Cut kTurrets[] = {
    {1, 1, 4, 142, 59, 35, 0, 0}, {2, 1, 205, 1, 21, 19, 0, 0},  {3, 1, 76, 234, 15, 15, 0, 0},
    {5, 1, 76, 203, 62, 30, 0, 0}, {6, 1, 210, 121, 48, 32, 0, 0}, {7, 1, 2, 228, 34, 21, 0, 0},
    {9, 1, 59, 381, 140, 34, 0, 0}, {12, 1, 201, 381, 20, 16, 0, 0},
};

Box FrameBox(const Cut& c, int f) { return {c.x + c.dx * f, c.y + c.dy * f, c.w, c.h}; }

}  // namespace

Bitmap DrawEnemySheet() {
  Sheet sheet(512, 512);
  for (const Cut& c : kEnemies)
    for (int f = 0; f < c.frames; f++) sheet.Reserve(FrameBox(c, f));
  for (const Cut& c : kTurrets) sheet.Reserve(FrameBox(c, 0));
  for (const Cut& c : kEnemies)
    for (int f = 0; f < c.frames; f++) sheet.Place(DrawEnemy(c.kind, f, c.w, c.h), FrameBox(c, f));
  for (const Cut& c : kTurrets) sheet.Place(DrawTurret(c.kind, c.w, c.h), FrameBox(c, 0));
  return sheet.Image();
}

Bitmap DrawBossSheet() {
  Sheet sheet(416, 240);
  const Box alive = {1, 1, 158, 238}, wreck = {160, 1, 158, 238};
  const Box gun = {319, 60, 95, 58}, brokenGun = {319, 1, 95, 58};
  for (const Box& b : {alive, wreck, gun, brokenGun}) sheet.Reserve(b);
  sheet.Place(DrawBoss(false, alive.w, alive.h), alive);
  sheet.Place(DrawBoss(true, wreck.w, wreck.h), wreck);
  sheet.Place(DrawTurret(10, gun.w, gun.h), gun);
  sheet.Place(DrawTurret(11, brokenGun.w, brokenGun.h), brokenGun);
  return sheet.Image();
}
