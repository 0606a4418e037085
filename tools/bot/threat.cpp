#include "bot/threat.h"

#include "bot/int_math.h"
#include "player/tank_drive.h"
#include "world/fixed10.h"

namespace bot {
namespace {

constexpr int32_t kSafety = 2;       // pixels added to every hit radius
constexpr int32_t kComfort = 8;      // pixels of clearance wanted beyond that
constexpr int64_t kLineFrames = 40;  // how far beyond the look-ahead a bullet's line matters
constexpr int64_t kLineCost = 6000;  // ending in a bullet's line, about to be passed

int32_t HitRange(const SeenBullet& b) { return ToFixed(kTankHitSize + b.radius + kSafety); }

// Frames' worth of the change of velocity after t frames: accelerating
// bullets reach their top speed soon, so the change is trusted for 8 frames.
int32_t Gain(int t) { return t <= 8 ? t * (t + 1) / 2 : 36 + 8 * (t - 8); }

// A burst against the way: the deeper inside while it burns, the worse; one
// still to come is left in good time.
int32_t BlastDanger(const Blast& b, const Point* path) {
  const int64_t edge2 = Sq(ToFixed(b.radius + kTankHitSize + 10));
  int32_t cost = 0;
  for (int t = 1; t <= kHorizon; t++) {
    const int64_t d2 = Sq(b.x - path[t - 1].x) + Sq(b.y - path[t - 1].y);
    if (d2 >= edge2) continue;
    const int32_t depth = static_cast<int32_t>((edge2 - d2) * 1000 / edge2);
    if (t >= b.in)
      cost += t <= 2 ? kHitCost / 8 : depth * 40 / t;
    else
      cost += depth * 4 / (b.in - t + 4);
  }
  return cost;
}

// A way that ends where the bullet is still headed only puts the danger
// off: running ahead of a bullet is no escape from it.
int32_t StillInLine(const Point* bullet, int32_t hit, const Point& end) {
  const Point& b = bullet[kHorizon - 1];
  const int64_t vx = b.x - bullet[kHorizon - 2].x, vy = b.y - bullet[kHorizon - 2].y;
  const int64_t rx = end.x - b.x, ry = end.y - b.y;
  const int64_t v2 = Sq(vx) + Sq(vy), along = rx * vx + ry * vy;
  if (v2 == 0 || along <= 0) return 0;
  // Squared distance of the end from the bullet's line, and frames until it passes.
  const int64_t miss2 = Sq(rx) + Sq(ry) - along * along / v2;
  const int64_t frames = along / v2;
  if (miss2 >= Sq(hit + ToFixed(kComfort)) || frames > kLineFrames) return 0;
  return static_cast<int32_t>(kLineCost * kLineFrames / (kLineFrames + frames));
}

}  // namespace

void Threats::Gather(const Sight& sight) {
  std::vector<const SeenBullet*> kept;
  for (const SeenBullet& b : sight.bullets) {
    const int32_t far = HitRange(b) + ToFixed(kComfort) +
                        kHorizon * (Abs(b.vx) + Abs(b.vy) + kTankSpeed) +
                        Gain(kHorizon) * (Abs(b.ax) + Abs(b.ay));
    if (Abs(b.x - sight.tankX) > far || Abs(b.y - sight.tankY) > far) continue;
    // Kept if, at some frame, it comes within reach of where the tank could be by then.
    for (int t = 1; t <= kHorizon; t++) {
      const int64_t dx = b.x + b.vx * t + b.ax * Gain(t) - sight.tankX;
      const int64_t dy = b.y + b.vy * t + b.ay * Gain(t) - sight.tankY;
      const int64_t reach = HitRange(b) + ToFixed(kComfort) + kTankSpeed * t;
      if (Sq(dx) + Sq(dy) < Sq(reach)) {
        kept.push_back(&b);
        break;
      }
    }
  }
  const size_t n = kept.size();
  radius_.resize(n);
  at_.resize(n * kHorizon);
  for (size_t i = 0; i < n; i++) {
    const SeenBullet& b = *kept[i];
    radius_[i] = HitRange(b);
    for (int t = 1; t <= kHorizon; t++)
      at_[i * kHorizon + t - 1] = {b.x + b.vx * t + b.ax * Gain(t),
                                   b.y + b.vy * t + b.ay * Gain(t)};
  }
  blasts_.clear();
  for (const Blast& b : sight.blasts) {
    const int32_t reach = ToFixed(b.radius + kTankHitSize + 10) + kHorizon * kTankSpeed;
    if (Abs(b.x - sight.tankX) < reach && Abs(b.y - sight.tankY) < reach) blasts_.push_back(b);
  }
}

int32_t Threats::Danger(const Point* path) const {
  // Each bullet: the first frame it would hit, else how close it comes; a
  // near miss soon counts more than one late.
  const size_t n = radius_.size();
  int64_t cost = 0;
  for (size_t i = 0; i < n; i++) {
    const int64_t hit2 = Sq(radius_[i]), near2 = Sq(radius_[i] + ToFixed(kComfort));
    int32_t worst = 0;
    int64_t last = INT64_MAX;
    for (int t = 1; t <= kHorizon; t++) {
      const Point& b = at_[i * kHorizon + t - 1];
      const int64_t d2 = Sq(b.x - path[t - 1].x) + Sq(b.y - path[t - 1].y);
      if (d2 < hit2) {
        worst = kHitCost / t;
        break;
      }
      if (d2 < near2) {
        const int32_t c = static_cast<int32_t>((near2 - d2) * 1000 / near2) * 20 / t;
        if (c > worst) worst = c;
      } else if (d2 > last && t > kTurnFrame + 1) {
        // Drawing apart on a straight stretch: it will not come back.
        break;
      }
      last = d2;
    }
    if (worst < kHitCost / kHorizon)
      worst += StillInLine(&at_[i * kHorizon], radius_[i], path[kHorizon - 1]);
    cost += worst;
  }
  for (const Blast& b : blasts_) cost += BlastDanger(b, path);
  return cost > INT32_MAX ? INT32_MAX : static_cast<int32_t>(cost);
}

}  // namespace bot
