#include "bot/sight.h"

#include <cstddef>

#include "actors/blast.h"
#include "actors/fixed_math.h"
#include "bot/int_math.h"
#include "enemies/bullet_radius.h"
#include "enemies/grenade_rules.h"
#include "player/tank_drive.h"
#include "world/actor_lists.h"

namespace bot {
namespace {

// A bullet first seen is taken to fly this fast along the way it points.
constexpr int32_t kGuessSpeed = ToFixed(3);
// A grenade flies about this long and bursts this wide.
constexpr int32_t kGrenadeFlight = 80;
constexpr int32_t kBurstRadius = BlastRadius(kBlastLastStep);
// Matching this frame's objects with the last frame's: lists keep their order,
// so each is looked for a few places after the last one matched.
constexpr size_t kMatchWindow = 12;
constexpr int64_t kMatchSlack = ToFixed(6);

// The index of the last-frame object that, moved on by its own velocity,
// lands nearest (x, y), searched from `from`; -1 if none is close.
template <class T, class Expect>
int Match(const std::vector<T>& last, size_t from, int32_t x, int32_t y, Expect expect) {
  int best = -1;
  int64_t bestD = Sq(kMatchSlack);
  for (size_t j = from; j < last.size() && j < from + kMatchWindow; j++) {
    int32_t ex, ey;
    expect(last[j], ex, ey);
    const int64_t d = Sq(x - ex) + Sq(y - ey);
    if (d < bestD) {
      bestD = d;
      best = static_cast<int>(j);
    }
  }
  return best;
}

}  // namespace

void Sight::Forget() {
  lastBullets_.clear();
  lastGrenades_.clear();
}

void Sight::Look() {
  const CharaNode& tank = player.rec;
  tankX = tank.x;
  tankY = tank.y;
  enemies.clear();
  for (const CharaNode* e = enemyList.head; e; e = e->next) {
    if (e->state == kStateDead) continue;
    SeenEnemy s;
    s.x = e->x;
    s.y = e->y;
    s.halfW = e->hitW;
    s.halfH = e->hitH;
    s.kind = e->type;
    s.alive = e->state == kStateNew || e->state == kStateActive;
    s.solid = SolidToTank(e->state, e->type);
    enemies.push_back(s);
  }
  LookAtBullets();
  LookAtGrenades();
}

void Sight::LookAtBullets() {
  bullets.clear();
  size_t from = 0;
  for (const CharaNode* b = bulletList.head; b; b = b->next) {
    if (b->state == kStateDead) continue;
    SeenBullet s{};
    s.x = b->x;
    s.y = b->y;
    s.radius = b->type >= 0 && b->type < kBulletTypes ? kBulletRadius[b->type] : 10;
    const int j =
        Match(lastBullets_, from, s.x, s.y, [](const SeenBullet& o, int32_t& ex, int32_t& ey) {
          ex = o.x + o.vx + o.ax;
          ey = o.y + o.vy + o.ay;
        });
    if (j >= 0) {
      const SeenBullet& o = lastBullets_[j];
      s.vx = s.x - o.x;
      s.vy = s.y - o.y;
      if (o.moving) {
        s.ax = s.vx - o.vx;
        s.ay = s.vy - o.vy;
      }
      s.moving = true;
      from = j + 1;
    } else {
      // Only its heading is known: the picture is turned along it.
      const int32_t a = NormalizeAngle(b->angle);
      s.vx = CosTable[a] * (kGuessSpeed / kTrigScale);
      s.vy = SinTable[a] * (kGuessSpeed / kTrigScale);
    }
    bullets.push_back(s);
  }
  lastBullets_ = bullets;
}

void Sight::LookAtGrenades() {
  blasts.clear();
  std::vector<Grenade> grenades;
  size_t from = 0;
  for (const CharaNode* g = grenadeList.head; g; g = g->next) {
    if (g->state == kStateDead) continue;
    if (g->type == 2) {
      // A burst grows to its full size; keep clear of all of it.
      blasts.push_back({g->x, g->y, kBurstRadius, 0});
      continue;
    }
    Grenade s{g->x, g->y, 0, 0, 0, 0, 0};
    const int j =
        Match(lastGrenades_, from, s.x, s.y, [](const Grenade& o, int32_t& ex, int32_t& ey) {
          ex = o.x + o.vx;
          ey = o.y + o.vy;
        });
    if (j >= 0) {
      const Grenade& o = lastGrenades_[j];
      s.vx = s.x - o.x;
      s.vy = s.y - o.y;
      s.landX = o.landX;
      s.landY = o.landY;
      s.age = o.age + 1;
      from = j + 1;
    } else {
      // Launched this frame: it flies as far as the tank stood, along its heading.
      int32_t range = Distance(ToPixels(s.x), ToPixels(s.y), ToPixels(tankX), ToPixels(tankY));
      range = range < kGrenadeShortest  ? kGrenadeShortest
              : range > kGrenadeLongest ? kGrenadeLongest
                                        : range;
      const int32_t a = NormalizeAngle(g->angle);
      s.landX = s.x + CosTable[a] * range * 8;
      s.landY = s.y + SinTable[a] * range * 8;
      // It keeps its launch speed for the first third of the way.
      s.vx = CosTable[a] * (range / 6);
      s.vy = SinTable[a] * (range / 6);
    }
    grenades.push_back(s);
    const int32_t in = kGrenadeFlight - s.age;
    blasts.push_back({s.landX, s.landY, kBurstRadius, in > 0 ? in : 0});
  }
  lastGrenades_.swap(grenades);
}

}  // namespace bot
