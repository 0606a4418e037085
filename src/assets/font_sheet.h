// The main glyph sheet beside its glyphs: the energy gauge strips the HUD
// cuts every frame and the title logo, in rows the text never uses. The
// game cuts them from there and the picture generator paints them there.
#pragma once

struct SheetRect {
  int x, y, w, h;
};

inline constexpr int kGlyphSize = 12;  // cells of both fonts, 16 to a row
inline constexpr SheetRect kEmptyGauge = {216, 1, 100, 8};
inline constexpr SheetRect kFullGauge = {216, 59, 100, 8};
inline constexpr SheetRect kTitleLogoCut = {1, 76, 345, 85};

// The character codes the main font has glyphs for: space to '_', capitals
// but no small letters.
inline constexpr int kFirstGlyphCode = 32, kLastGlyphCode = 95;
