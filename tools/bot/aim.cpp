#include "bot/aim.h"

#include <algorithm>

#include "actors/fixed_math.h"
#include "bot/int_math.h"

namespace bot {
namespace {

// A shot leaves the play field this far from the tank, which sits at its centre.
constexpr int32_t kShotReach = 268;
constexpr int32_t kAimMargin = 2;  // pixels kept inside the edge of what a shot strikes
// Distances kept from an enemy when shooting it (plus its size) and bombing it.
constexpr int32_t kGunNear = 80, kGunFar = 190;
// A long charge keeps the guns silent: bombs are thrown from close in.
constexpr int32_t kBombNear = kMinCharge + kBombReach + 8, kBombFar = kBombNear + 50;
constexpr int32_t kLongestThrow = kBombFar + 30;
constexpr int32_t kLane = 60;      // pixels off the turret's line a bomb is thrown at
constexpr int32_t kBoxReach = 45;  // of the blast round a box-shaped body

// Slow or heavy kinds: a bomb is the way to wear them down.
bool Heavy(int32_t kind) {
  switch (kind) {
    case 4:
    case 5:
    case 6:
    case 7:
    case 10:
    case 11:
    case 12:
    case 14:
    case 15:
    case 16: return true;
    default: return false;
  }
}

// Whole-pixel offsets of e from (x, y) along and across heading h.
void Project(const SeenEnemy& e, int32_t x, int32_t y, int32_t h, int32_t& along, int32_t& across) {
  const int32_t rx = ToPixels(e.x - x), ry = ToPixels(e.y - y);
  along = (rx * CosTable[h] + ry * SinTable[h]) / kTrigScale;
  across = (ry * CosTable[h] - rx * SinTable[h]) / kTrigScale;
}

// Half of e's body across heading h and along it, whole pixels.
void HalfSizes(const SeenEnemy& e, int32_t h, int32_t& across, int32_t& along) {
  const int32_t c = Abs(CosTable[h]), s = Abs(SinTable[h]);
  across = e.halfW == e.halfH ? e.halfW : (e.halfH * c + e.halfW * s) / kTrigScale;
  along = e.halfW == e.halfH ? e.halfW : (e.halfW * c + e.halfH * s) / kTrigScale;
}

// One of the two guns, `side` pixels off the turret's line, strikes e before
// its shot leaves the play field or meets a wall.
bool GunLineHits(const Ground& ground, const SeenEnemy& e, int32_t x, int32_t y, int32_t h,
                 int32_t side) {
  int32_t along, across, halfAcross, halfAlong;
  Project(e, x, y, h, along, across);
  HalfSizes(e, h, halfAcross, halfAlong);
  const int32_t reach = halfAcross + kGunShotSize - kAimMargin, miss = Abs(across - side);
  if (along <= 0 || miss >= reach) return false;
  // Where the shot first touches the body, and where the gun stands.
  const int32_t touch = e.halfW == e.halfH ? along - Root(Sq(reach) - Sq(miss)) : along - halfAlong;
  const int32_t nx = -SinTable[h] * side * 8, ny = CosTable[h] * side * 8;
  const int32_t tx = x + nx + CosTable[h] * touch * 8, ty = y + ny + SinTable[h] * touch * 8;
  if (ToPixels(Abs(tx - x)) > kShotReach || ToPixels(Abs(ty - y)) > kShotReach) return false;
  return touch <= 0 || ground.ClearLine(x + nx, y + ny, tx, ty);
}

bool GunHits(const Ground& ground, const SeenEnemy& e, int32_t x, int32_t y, int32_t h) {
  return GunLineHits(ground, e, x, y, h, kGunSide) || GunLineHits(ground, e, x, y, h, -kGunSide);
}

// What a bomb landing at (px, py) would wear down: the blast grows to 90
// pixels, so whatever stays well inside it for long is worth most.
int32_t BombWorth(const Sight& sight, int32_t px, int32_t py) {
  int32_t worth = 0;
  for (const SeenEnemy& e : sight.enemies) {
    if (!e.alive) continue;
    const int32_t dx = ToPixels(Abs(px - e.x)), dy = ToPixels(Abs(py - e.y));
    // A slow body stays in the blast; a chaser may drive out of it.
    const bool in = e.halfW == e.halfH ? Sq(dx) + Sq(dy) < Sq(e.halfW + (Heavy(e.kind) ? 70 : 50))
                                       : dx < e.halfW + kBoxReach && dy < e.halfH + kBoxReach;
    if (in) worth += Heavy(e.kind) ? 4 : 2;
  }
  return worth;
}

// Adds the open cells along heading h from e between the distances, up to the
// first tall block when `clear` asks for a line of fire.
void AddRay(const Ground& ground, Paths& paths, const SeenEnemy& e, int32_t h, int32_t near,
            int32_t far, bool clear) {
  for (int32_t d = 10; d <= far; d += 10) {
    const int32_t x = e.x + CosTable[h] * d * 8, y = e.y + SinTable[h] * d * 8;
    if (x < 0 || y < 0 || x >= ToFixed(kWorldWidth) || y >= ToFixed(kWorldHeight)) return;
    if (clear && ground.StopsShot(x, y)) return;
    if (d < near) continue;
    const Cell c = Paths::CellOf(x, y);
    paths.AddGoal(c.col, c.row);
  }
}

}  // namespace

Strike StrikeAlong(const Ground& ground, const Sight& sight, int32_t x, int32_t y, int32_t h) {
  Strike s;
  h = NormalizeAngle(h);
  for (const SeenEnemy& e : sight.enemies) {
    if (!e.alive) continue;
    if (GunHits(ground, e, x, y, h)) s.gun += 1;
    // Each enemy in the bomb's lane proposes a landing point on itself.
    int32_t along, across;
    Project(e, x, y, h, along, across);
    if (Abs(across) > kLane + std::min(e.halfW, e.halfH)) continue;
    int32_t charge = along - kBombReach;
    if (charge < kMinCharge - 24 || charge + kBombReach > kLongestThrow) continue;
    charge = charge < kMinCharge ? kMinCharge : charge > kMaxCharge ? kMaxCharge : charge;
    const int32_t worth = BombWorth(sight, x + CosTable[h] * (charge + kBombReach) * 8,
                                    y + SinTable[h] * (charge + kBombReach) * 8);
    if (worth > s.bomb) {
      s.bomb = worth;
      s.charge = charge;
    }
  }
  return s;
}

void AddFiringGoals(const Ground& ground, Paths& paths, const SeenEnemy& e) {
  const int32_t size = e.halfW > e.halfH ? e.halfW : e.halfH;
  for (int32_t h = 0; h < kFullTurn; h += kEighthTurn) {
    if (!Heavy(e.kind)) {
      AddRay(ground, paths, e, h, kGunNear + size, kGunFar + size, true);
      continue;
    }
    // Close enough to bomb it on a short charge and shoot it between bombs.
    const int32_t near = std::max(kBombNear, size + kGunNear / 2);
    AddRay(ground, paths, e, h, near, near + kBombFar - kBombNear, false);
  }
}

void AddApproachGoals(Paths& paths, const SeenEnemy& e) {
  const Cell c = Paths::CellOf(e.x, e.y);
  for (int dr = -4; dr <= 4; dr++)
    for (int dc = -4; dc <= 4; dc++) paths.AddGoal(c.col + dc, c.row + dr);
}

}  // namespace bot
