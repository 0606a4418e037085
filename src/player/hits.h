#pragma once
#include <cstdint>

#include "actors/fixed_math.h"
#include "world/chara.h"

// A player projectile at (px, py) strikes enemy e for `damage` hit points.
void ApplyHit(CharaNode* e, int32_t px, int32_t py, int32_t damage);
// Enemy e is touched by a projectile at (px, py) reaching `reachW` pixels
// round a circle-shaped enemy and `boxReach` round a box-shaped one. Inline:
// every shot tests every enemy each frame.
inline bool Touches(const CharaNode* e, int32_t px, int32_t py, int32_t reachW, int32_t boxReach) {
  const int32_t sx = ToPixels(px), sy = ToPixels(py), ex = ToPixels(e->x), ey = ToPixels(e->y);
  if (e->hitW == e->hitH) return InCircle(sx, sy, ex, ey, e->hitW + reachW);
  return InBox(sx, sy, ex, ey, e->hitW + boxReach, e->hitH + boxReach);
}
