#include "bot/aim.h"

#include "actors/fixed_math.h"
#include "bot/int_math.h"

namespace bot {
namespace {

// A shot leaves the play field this far from the tank, which sits at its centre.
constexpr int32_t kShotReach = 265;
constexpr int32_t kGunSlack = 6;  // pixels of aim error allowed beyond the body
// Distances kept from an enemy when shooting it (plus its size) and bombing it.
constexpr int32_t kGunNear = 80, kGunFar = 190;
constexpr int32_t kBombNear = kMinCharge + kBombReach + 8, kBombFar = kMaxCharge + kBombReach - 10;

// Slow or heavy kinds: a bomb is the way to wear them down.
bool Heavy(int32_t kind) {
  switch (kind) {
    case 4: case 5: case 6: case 7: case 10: case 11: case 12: case 14: case 15: case 16:
      return true;
    default:
      return false;
  }
}

// Whole-pixel offsets of e from (x, y) along and across heading h.
void Project(const SeenEnemy& e, int32_t x, int32_t y, int32_t h, int32_t& along, int32_t& across) {
  const int32_t rx = (e.x - x) / 1024, ry = (e.y - y) / 1024;
  along = (rx * CosTable[h] + ry * SinTable[h]) / 128;
  across = (ry * CosTable[h] - rx * SinTable[h]) / 128;
}

// The widest miss from the centre line that still strikes e.
int32_t Slack(const SeenEnemy& e, int32_t h) {
  if (e.halfW == e.halfH) return e.halfW + kGunSlack;
  // A box: its half-size across the heading.
  const int32_t c = Abs(CosTable[h]), s = Abs(SinTable[h]);
  return (e.halfH * c + e.halfW * s) / 128 + kGunSlack;
}

bool GunHits(const Ground& ground, const SeenEnemy& e, int32_t x, int32_t y, int32_t h) {
  int32_t along, across;
  Project(e, x, y, h, along, across);
  if (along <= 0 || Abs(across) > Slack(e, h)) return false;
  if (Abs(e.x - x) / 1024 - e.halfW > kShotReach || Abs(e.y - y) / 1024 - e.halfH > kShotReach)
    return false;
  // The wall must not stand before the body's near side.
  const int32_t stop = along - e.halfW > 0 ? along - e.halfW : 0;
  return ground.ClearLine(x, y, x + CosTable[h] * stop * 8, y + SinTable[h] * stop * 8);
}

int32_t BombWorth(const Sight& sight, int32_t px, int32_t py) {
  int32_t worth = 0;
  for (const SeenEnemy& e : sight.enemies) {
    if (!e.alive) continue;
    const int32_t reach = (e.halfW > e.halfH ? e.halfW : e.halfH) + (Heavy(e.kind) ? 70 : 50);
    if (InCircle(px / 1024, py / 1024, e.x / 1024, e.y / 1024, reach)) worth += Heavy(e.kind) ? 4 : 2;
  }
  return worth;
}

// Adds the open cells along heading h from e between the distances, up to the
// first tall block when `clear` asks for a line of fire.
void AddRay(const Ground& ground, Paths& paths, const SeenEnemy& e, int32_t h, int32_t near,
            int32_t far, bool clear) {
  for (int32_t d = 10; d <= far; d += 10) {
    const int32_t x = e.x + CosTable[h] * d * 8, y = e.y + SinTable[h] * d * 8;
    if (x < 0 || y < 0 || x >= kWorldW * 1024 || y >= kWorldH * 1024) return;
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
    if (Abs(across) > 60) continue;
    int32_t charge = along - kBombReach;
    if (charge < kMinCharge - 24 || charge > kMaxCharge + 24) continue;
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
  for (int32_t h = 0; h < 1024; h += 128) {
    AddRay(ground, paths, e, h, kGunNear + size, kGunFar + size, true);
    if (Heavy(e.kind)) AddRay(ground, paths, e, h, kBombNear, kBombFar, false);
  }
}

void AddApproachGoals(Paths& paths, const SeenEnemy& e) {
  const Cell c = Paths::CellOf(e.x, e.y);
  for (int dr = -4; dr <= 4; dr++)
    for (int dc = -4; dc <= 4; dc++) paths.AddGoal(c.col + dc, c.row + dr);
}

}  // namespace bot
