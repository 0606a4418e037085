#pragma once
#include <cstdint>

#include "actors/fixed_math.h"
#include "world/chara.h"

// A player projectile at (px, py) strikes enemy e for `damage` hit points.
void ApplyHit(CharaNode* e, int32_t px, int32_t py, int32_t damage);
// An enemy's place and hit size as a projectile tests it, whole pixels.
struct HitTarget {
  int32_t x, y, hitW, hitH;
};
inline HitTarget TargetOf(const CharaNode* e) {
  return {ToPixels(e->x), ToPixels(e->y), e->hitW, e->hitH};
}
// Target t is touched by a projectile at whole pixels (sx, sy) reaching
// `reachW` pixels round a circle-shaped enemy and `boxReach` round a
// box-shaped one. Inline: every shot tests every enemy each frame.
inline bool TouchesAt(const HitTarget& t, int32_t sx, int32_t sy, int32_t reachW,
                      int32_t boxReach) {
  if (t.hitW == t.hitH) return InCircle(sx, sy, t.x, t.y, t.hitW + reachW);
  return InBox(sx, sy, t.x, t.y, t.hitW + boxReach, t.hitH + boxReach);
}
// The same for enemy e and a projectile at (px, py), Fixed10.
inline bool Touches(const CharaNode* e, int32_t px, int32_t py, int32_t reachW, int32_t boxReach) {
  return TouchesAt(TargetOf(e), ToPixels(px), ToPixels(py), reachW, boxReach);
}
