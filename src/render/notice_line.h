// The notice line (frame/notice.h) in the game's font, centred at the foot
// of the screen, below every page's own lowest line.
#pragma once
#include <cstddef>

#include "render/text.h"

inline constexpr int kNoticeScreenWidth = 640, kNoticeLineY = 462;
// As many cells as the screen holds; the rest of a line is cut.
inline constexpr size_t kNoticeLineCells = kNoticeScreenWidth / kTextCellPx;

void DrawNoticeLine(const char* line);
