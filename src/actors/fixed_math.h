// Integer headings, Fixed10 positions and the helpers every actor uses.
// Fixed10: 1024 units to a pixel. Headings: 1024 to a turn, 0 right, 256 down.
#pragma once
#include <cstdint>

extern int32_t SinTable[1024];
extern int32_t CosTable[1024];

void BuildTrigTables();
int32_t NormalizeAngle(int32_t a);
int32_t AngleDiff(int32_t a, int32_t b);
int32_t TurnSign(int32_t target, int32_t current, int32_t step);
int32_t TurnToward(int32_t target, int32_t current, int32_t maxStep);
int32_t AngleTo(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// The whole part of the square root of a sum of squares; INT32_MIN for a sum
// that wrapped negative.
int32_t RootOf(int32_t s);
int32_t Distance(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
int32_t InCircle(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t r);
int32_t InBox(int32_t px, int32_t py, int32_t cx, int32_t cy, int32_t halfW, int32_t halfH);
int32_t ToScreenX(int32_t x);
int32_t ToScreenY(int32_t y);
int32_t OffsetX(int32_t x, int32_t side, int32_t forward, int32_t angle);
int32_t OffsetY(int32_t y, int32_t side, int32_t forward, int32_t angle);
int32_t ScaleInterval(int32_t n);
