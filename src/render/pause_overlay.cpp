#include "render/pause_overlay.h"

#include <cstring>

#include "platform/platform.h"
#include "render/text.h"

namespace {

// The run stays readable under the word, at about two fifths of its light.
constexpr int kDimKeep = 100;
constexpr int kWordScale = 3;
constexpr int kScreenCentreX = 320, kScreenCentreY = 240;
constexpr int kHintGap = 12;  // between the word's foot and the hint line
constexpr const char* kWord = "PAUSED";
// Above the centre, clear of "ENERGY EMPTY" and "START".
constexpr int kUnfocusedX = 240 - 3 * kTextCellPx, kUnfocusedY = 216;
constexpr const char* kHint = "P OR START TO GO ON  ESC TO QUIT";

int LeftOfCentred(const char* text, int scale) {
  return kScreenCentreX - kTextCellPx * scale * static_cast<int>(std::strlen(text)) / 2;
}

}  // namespace

void DrawPauseOverlay() {
  DimScreen(kDimKeep);
  const int wordTop = kScreenCentreY - kTextCellPx * kWordScale / 2;
  DrawTextScaled(LeftOfCentred(kWord, kWordScale), wordTop, kWord, kWordScale);
  DrawText(LeftOfCentred(kHint, 1), wordTop + kTextCellPx * kWordScale + kHintGap, kHint);
}

void DrawUnfocusedOverlay() { DrawText(kUnfocusedX, kUnfocusedY, kWord); }
