#include "render/pause_overlay.h"

#include <cstring>
#include <string>

#include "platform/platform.h"
#include "render/screen_label.h"
#include "render/text.h"

namespace {

// The run stays readable under the word, at about two fifths of its light.
constexpr int kDimKeep = 100;
constexpr int kWordScale = 3;
constexpr int kScreenCentreX = 320, kScreenCentreY = 240;
constexpr int kHintGap = 12;  // between the word's foot and the hint line
constexpr const char* kWord = "PAUSED";

int LeftOfCentred(const char* text, int scale) {
  return kScreenCentreX - kTextCellPx * scale * static_cast<int>(std::strlen(text)) / 2;
}

// How to go on or quit, naming the pause key bound now.
std::string Hint() {
  return BoundKeyLabel(kActionPause) + " OR " + kPadPauseButton + " TO GO ON  ESC TO QUIT";
}

}  // namespace

void DrawPauseOverlay() {
  DimScreen(kDimKeep);
  const int wordTop = kScreenCentreY - kTextCellPx * kWordScale / 2;
  DrawTextScaled(LeftOfCentred(kWord, kWordScale), wordTop, kWord, kWordScale);
  const std::string hint = Hint();
  DrawText(LeftOfCentred(hint.c_str(), 1), wordTop + kTextCellPx * kWordScale + kHintGap,
           hint.c_str());
}
