#include "bot/threat.h"

namespace bot {
namespace {

constexpr int32_t kTankRadius = 4;
constexpr int32_t kSafety = 2;   // pixels added to every hit radius
constexpr int32_t kComfort = 9;  // pixels of clearance wanted beyond that

int64_t Sq(int64_t v) { return v * v; }
int32_t Abs(int32_t v) { return v < 0 ? -v : v; }

// A bullet against the way: the first frame it would hit, else how close it comes.
int32_t BulletDanger(const SeenBullet& b, const Point* path) {
  const int32_t hit = (kTankRadius + b.radius + kSafety) * 1024;
  const int32_t near = hit + kComfort * 1024;
  // Nothing within reach of the whole look-ahead: skip the frame-by-frame test.
  const int32_t reach = near + kHorizon * (Abs(b.vx) + Abs(b.vy) + 4 * 1024) +
                        kHorizon * kHorizon * (Abs(b.ax) + Abs(b.ay));
  if (Abs(b.x - path[0].x) > reach || Abs(b.y - path[0].y) > reach) return 0;
  int32_t cost = 0;
  for (int t = 1; t <= kHorizon; t++) {
    const int32_t acc = t * (t + 1) / 2;
    const int64_t dx = b.x + b.vx * t + b.ax * acc - path[t - 1].x;
    const int64_t dy = b.y + b.vy * t + b.ay * acc - path[t - 1].y;
    const int64_t d2 = Sq(dx) + Sq(dy);
    if (d2 < Sq(hit)) return kHitCost / t;
    if (d2 < Sq(near)) {
      // Closer and sooner is worse; whole pixels are plenty here.
      const int32_t gap = static_cast<int32_t>((Sq(near) - d2) / Sq(near / 32));
      const int32_t c = gap * 40 / t;
      if (c > cost) cost = c;
    }
  }
  return cost;
}

// A burst against where the way ends: the deeper inside, and the sooner it
// burns, the worse.
int32_t BlastDanger(const Blast& b, const Point* path) {
  const int64_t edge = (b.radius + kTankRadius + 10) * 1024;
  int32_t cost = 0;
  for (int t = 1; t <= kHorizon; t++) {
    if (t < b.in) continue;
    const int64_t d2 = Sq(b.x - path[t - 1].x) + Sq(b.y - path[t - 1].y);
    if (d2 >= Sq(edge)) continue;
    if (b.in == 0 && t == 1) cost += kHitCost / 4;
    cost += static_cast<int32_t>((Sq(edge) - d2) / Sq(edge / 64)) * 10;
  }
  // Not burning yet: leave the ground in good time.
  if (b.in > kHorizon) {
    const int64_t d2 = Sq(b.x - path[kHorizon - 1].x) + Sq(b.y - path[kHorizon - 1].y);
    if (d2 < Sq(edge)) cost += static_cast<int32_t>((Sq(edge) - d2) / Sq(edge / 64)) * 60 / (b.in - kHorizon + 4);
  }
  return cost;
}

}  // namespace

int32_t Danger(const Sight& sight, const Point* path) {
  int64_t cost = 0;
  for (const SeenBullet& b : sight.bullets) cost += BulletDanger(b, path);
  for (const Blast& b : sight.blasts) cost += BlastDanger(b, path);
  return cost > INT32_MAX ? INT32_MAX : static_cast<int32_t>(cost);
}

}  // namespace bot
