// All text and numbers on screen, drawn from the two bitmap fonts.
#pragma once
#include <cstdint>

// Each character takes a cell this many pixels wide.
constexpr int kTextCellPx = 12;

void DrawText(int x, int y, const char* text);
// Each glyph `scale` times its size, in cells as many times wider.
void DrawTextScaled(int x, int y, const char* text, int scale);
void DrawText2(int x, int y, const char* text);
// Right-aligned so that the units digit lands in cell `last`.
void DrawNumber(int x, int y, int32_t value, int last);
