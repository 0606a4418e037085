// The game's letter shapes: 5 x 5 cells for codes 32..95, drawn at twice
// the size into 12 x 12 glyph cells, and the 5 x 7 letters of the logo.
#pragma once

// Row r (0..4) of the glyph for `code`, bit 4 the leftmost cell; 0 for codes
// without a glyph.
int GlyphRow(int code, int r);
// Row r (0..6) of a logo letter (one of M, O, R, V, A, N, E).
int LogoRow(char letter, int r);
