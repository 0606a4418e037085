/*
 * Draws a notice line in capitals, centred at the foot of the screen and cut to the cells the
 * screen holds.
 */
#include "render/notice_line.h"

#include <string>

#include "render/screen_label.h"

void DrawNoticeLine(const char* line) {
  std::string shown = ScreenLabel(line);
  if (shown.size() > kNoticeLineCells) shown.resize(kNoticeLineCells);
  const int width = kTextCellPx * static_cast<int>(shown.size());
  DrawText((kNoticeScreenWidth - width) / 2, kNoticeLineY, shown.c_str());
}
