// Where the bar of a replay being watched lies at the foot of the screen:
// a strip of the HUD panel's metal behind a timeline cut from the energy
// gauge's strips, and one line of text under it.
#pragma once

#include "assets/font_sheet.h"

inline constexpr int kBarScreenWidth = 640;
inline constexpr int kBarTop = 448, kBarHeight = 32;
// The stretch of the HUD panel cut, side by side, for the bar's backing:
// the bare metal between the energy gauge and the radar's label.
inline constexpr SheetRect kBarBacking = {0, 228, 160, kBarHeight};
// The timeline: gauge strips side by side, stage starts marked across it.
inline constexpr int kTimelineLeft = 20, kTimelineStrips = 6, kTimelineMidY = 456;
inline constexpr int kTimelineWidth = kTimelineStrips * kEmptyGauge.w;
inline constexpr int kStageMarkTop = 450, kStageMarkBottom = 462;
// The text line: the state and time from the left, the pause key's hint
// ending at the right.
inline constexpr int kBarTextY = 465, kBarTextLeft = 20, kBarTextRight = 620;
