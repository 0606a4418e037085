#include "actors/fixed_math.h"

#include <cmath>
#include <cstdlib>

#include "world/game_state.h"

int32_t SinTable[kFullTurn];
int32_t CosTable[kFullTurn];

namespace {
// Fixed rather than computed, so no C runtime's sin can move a heading.
constexpr int32_t kSines[kFullTurn] = {
#include "actors/sine_table.inc"
};
}  // namespace

void BuildTrigTables() {
  // Cosine is sine a quarter turn on, as the library's tables were.
  for (int i = 0; i < kFullTurn; i++) {
    SinTable[i] = kSines[i];
    CosTable[i] = kSines[(i + kQuarterTurn) % kFullTurn];
  }
}

int32_t NormalizeAngle(int32_t a) {
  while (a < 0) a += kFullTurn;
  while (a >= kFullTurn) a -= kFullTurn;
  return a;
}

namespace {
int32_t WrapDiff(int32_t d) {
  if (std::abs(d) > kHalfTurn) {
    if (d < 0)
      d += kFullTurn;
    else
      d -= kFullTurn;
  }
  return d;
}
}  // namespace

int32_t AngleDiff(int32_t a, int32_t b) { return WrapDiff(a - b); }

int32_t TurnSign(int32_t target, int32_t current, int32_t step) {
  return WrapDiff(target - current) < 0 ? -step : step;
}

int32_t TurnToward(int32_t target, int32_t current, int32_t maxStep) {
  int32_t d = AngleDiff(target, current);
  if (maxStep < std::abs(d)) d = d < 0 ? -maxStep : maxStep;
  return NormalizeAngle(current + d);
}

double AngleToRatio(int32_t dx, int32_t dy) {
  return static_cast<double>(dy) / (dx == 0 ? 1.0 : static_cast<double>(dx));
}

int32_t AngleTo(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const int32_t dx = x2 - x1, dy = y2 - y1;
  int32_t h = AtanHeading(AngleToRatio(dx, dy));
  // A point straight above counts as slightly to the right.
  if (dx < 0) h += kHalfTurn;
  if (dx >= 0 && dy < 0) h += kFullTurn;
  return h % kFullTurn;
}

namespace {
// A whole-pixel offset times a table entry, times this, is Fixed10.
constexpr int32_t kTableToFixed = kFixed10 / kTrigScale;

int32_t Offset(const int32_t* table, int32_t v, int32_t side, int32_t forward, int32_t angle) {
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
}  // namespace

int32_t OffsetX(int32_t x, int32_t side, int32_t forward, int32_t angle) {
  return Offset(CosTable, x, side, forward, angle);
}
int32_t OffsetY(int32_t y, int32_t side, int32_t forward, int32_t angle) {
  return Offset(SinTable, y, side, forward, angle);
}

int32_t ScaleInterval(int32_t n) {
  switch (gs.difficulty) {
    case kEasy: return n * 12 / 4;
    case kNormal: return n * 9 / 4;
    case kHard: return n * 6 / 4;
    default: return n;
  }
}
