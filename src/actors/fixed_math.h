// Integer headings, Fixed10 positions and the helpers every actor uses.
#pragma once
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "world/fixed10.h"
#include "world/game_state.h"

// Headings: a turn in 1024 steps, 0 right, a quarter turn down.
constexpr int32_t kFullTurn = 1024;
constexpr int32_t kHalfTurn = kFullTurn / 2, kQuarterTurn = kFullTurn / 4;
constexpr int32_t kEighthTurn = kFullTurn / 8;
constexpr int32_t kHeadingRight = 0, kHeadingDown = kQuarterTurn, kHeadingLeft = kHalfTurn,
                  kHeadingUp = 3 * kQuarterTurn;

// The trig tables hold sine and cosine times this, so that a table entry
// times a speed is a step in Fixed10.
constexpr int32_t kTrigScale = 128;
extern int32_t SinTable[kFullTurn];
extern int32_t CosTable[kFullTurn];

void BuildTrigTables();
// The helpers from here on are inline: the actor passes of a dozen files call
// them for every actor or pair they test.
inline int32_t NormalizeAngle(int32_t a) {
  while (a < 0) a += kFullTurn;
  while (a >= kFullTurn) a -= kFullTurn;
  return a;
}
namespace fixed_math {
// d brought into -kHalfTurn..kHalfTurn, for d within a turn and a half.
inline int32_t WrapDiff(int32_t d) {
  if (std::abs(d) > kHalfTurn) {
    if (d < 0)
      d += kFullTurn;
    else
      d -= kFullTurn;
  }
  return d;
}
}  // namespace fixed_math
inline int32_t AngleDiff(int32_t a, int32_t b) { return fixed_math::WrapDiff(a - b); }
inline int32_t TurnSign(int32_t target, int32_t current, int32_t step) {
  return fixed_math::WrapDiff(target - current) < 0 ? -step : step;
}
inline int32_t TurnToward(int32_t target, int32_t current, int32_t maxStep) {
  int32_t d = AngleDiff(target, current);
  if (maxStep < std::abs(d)) d = d < 0 ? -maxStep : maxStep;
  return NormalizeAngle(current + d);
}
// Headings per radian, as the game has always scaled the arctangent.
constexpr double kHeadingsPerRadian = 162.974661726101;
// dy / dx, or dy for dx = 0: the only arguments the game's atan ever gets.
inline double AngleToRatio(int32_t dx, int32_t dy) {
  return static_cast<double>(dy) / (dx == 0 ? 1.0 : static_cast<double>(dx));
}
// The heading part of ExactAtan(ratio) * kHeadingsPerRadian, truncated, as
// AngleTo takes it; read off where each heading begins (atan_heading.cpp).
int32_t AtanHeading(double ratio);
// The heading from one point to another; its arctangent is ExactAtan of
// AngleToRatio(x2 - x1, y2 - y1), the same on every runtime.
inline int32_t AngleTo(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const int32_t dx = x2 - x1, dy = y2 - y1;
  int32_t h = AtanHeading(AngleToRatio(dx, dy));
  // A point straight above counts as slightly to the right.
  if (dx < 0) h += kHalfTurn;
  if (dx >= 0 && dy < 0) h += kFullTurn;
  return h % kFullTurn;
}
// The whole part of the square root of a sum of squares; INT32_MIN for a sum
// that wrapped negative.
inline int32_t RootOf(int32_t s) {
  // A wrapped sum has no root; x86 turns that NaN into the lowest integer, so
  // give that without the undefined conversion.
  if (s < 0) return INT32_MIN;
  return static_cast<int32_t>(std::sqrt(static_cast<double>(s)));
}
inline int32_t Distance(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const int32_t dx = x2 - x1, dy = y2 - y1;
  return RootOf(dx * dx + dy * dy);
}
inline int32_t InCircle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t r) {
  const int32_t dx = x1 - x2, dy = y1 - y2;
  return dx * dx + dy * dy < r * r ? 1 : 0;
}
inline int32_t InBox(int32_t px, int32_t py, int32_t cx, int32_t cy, int32_t halfW, int32_t halfH) {
  return cx - halfW < px && px < cx + halfW && cy - halfH < py && py < cy + halfH ? 1 : 0;
}
inline int32_t ToScreenX(int32_t x) { return x - gs.cameraX; }
inline int32_t ToScreenY(int32_t y) { return y - gs.cameraY; }
namespace fixed_math {
// A whole-pixel offset times a table entry, times this, is Fixed10.
constexpr int32_t kTableToFixed = kFixed10 / kTrigScale;
// v moved `side` whole pixels across and `forward` along heading `angle`,
// on the axis whose table is given.
inline int32_t Offset(const int32_t* table, int32_t v, int32_t side, int32_t forward,
                      int32_t angle) {
  int32_t f = 0;
  if (forward != 0) {
    angle = NormalizeAngle(angle);
    f = forward * table[angle] * kTableToFixed;
  }
  int32_t sign = 0;
  if (side < 0) {
    sign = -1;
    angle += kQuarterTurn;
  } else if (side > 0) {
    sign = 1;
    angle -= kQuarterTurn;
  }
  int32_t s = 0;
  if (side != 0) s = side * table[NormalizeAngle(angle)] * kTableToFixed;
  return v + f + sign * s;
}
}  // namespace fixed_math
inline int32_t OffsetX(int32_t x, int32_t side, int32_t forward, int32_t angle) {
  return fixed_math::Offset(CosTable, x, side, forward, angle);
}
inline int32_t OffsetY(int32_t y, int32_t side, int32_t forward, int32_t angle) {
  return fixed_math::Offset(SinTable, y, side, forward, angle);
}
// A firing interval of n frames stretched for the easier difficulties.
inline int32_t ScaleInterval(int32_t n) {
  switch (gs.difficulty) {
    case kEasy: return n * 12 / 4;
    case kNormal: return n * 9 / 4;
    case kHard: return n * 6 / 4;
    default: return n;
  }
}
