// Where the HUD shows its numbers, gauge and radar on screen: the renderer
// draws them there and the picture generator paints the panel around them.
#pragma once

struct ScreenRect {
  int x, y, w, h;
};

// The play field is the square left of the panel.
inline constexpr int kFieldPx = 480;
// The panel picture covers this; the renderer draws it centred there.
inline constexpr ScreenRect kPanel = {kFieldPx, 0, 160, kFieldPx};

// The play field's messages: one row, each text starting at its own x.
inline constexpr int kFieldMessageY = 240, kEnergyEmptyX = 168, kStartMessageX = 216;

// DrawNumber's place: the top-left of the first cell and the units digit's cell.
struct NumberSlot {
  int x, y, last;
};
inline constexpr NumberSlot kHiScoreSlot = {495, 90, 10};
inline constexpr NumberSlot kScoreSlot = {495, 120, 10};
inline constexpr NumberSlot kStageSlot = {591, 150, 2};
inline constexpr NumberSlot kTanksSlot = {603, 180, 1};

// The energy gauge grows from this left edge, its strips centred on this row.
inline constexpr int kGaugeLeft = 521, kGaugeMidY = 221;

// The radar shows world pixels divided by the scale from this corner on.
inline constexpr int kRadarLeft = 488, kRadarTop = 274, kRadarScale = 10;
