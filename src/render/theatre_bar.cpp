/*
 * Draws the replay bar. It has a tiled backing and a timeline of gauge strips filled as far as the
 * run has played, with a white tick at each stage start. A state text sits on the left and a hint
 * naming the pause key on the right. TimelineX maps frame numbers to x, and RunTimeText turns
 * frame counts into minutes and seconds.
 */
#include "render/theatre_bar.h"

#include <algorithm>
#include <cstdio>

#include "assets/sprites.h"
#include "assets/theatre_layout.h"
#include "frame/frame.h"
#include "platform/platform.h"
#include "render/screen_label.h"
#include "render/text.h"

namespace {

constexpr unsigned kStageMarkColour = 0xFFFFFF;
constexpr int kSecondsPerMinute = 60;

// Cuts `width` pixels of the rectangle from a sheet, draws it and frees it. A width of zero or
// less draws nothing.
void DrawCut(const SheetRect& from, int width, int left, int midY, int sheet) {
  if (width <= 0) return;
  const int cut = CutImage(from.x, from.y, width, from.h, sheet);
  DrawImageRotated(left + width / 2, midY, 1.0, 0.0, cut, 1, 0);
  FreeImage(cut, 0);
}

void DrawBacking() {
  // Tiles are laid from x = 0 until they cover kBarScreenWidth, so the last one may overhang.
  for (int left = 0; left < kBarScreenWidth; left += kBarBacking.w)
    DrawCut(kBarBacking, kBarBacking.w, left, kBarTop + kBarHeight / 2, framePicture);
}

// Empty strips along the whole run, full ones as far as it has played.
void DrawTimeline(const TheatreBarView& view) {
  // Played pixels along the timeline, measured from its left edge.
  const int played = TimelineX(view.frame, view.lastFrame) - kTimelineLeft;
  for (int i = 0; i < kTimelineStrips; i++) {
    const int left = kTimelineLeft + i * kEmptyGauge.w;
    DrawCut(kEmptyGauge, kEmptyGauge.w, left, kTimelineMidY, fontSheet);
    // Strip i is filled by played - i * w, clamped to 0..w. For example, played = 2.5 strip widths
    // fills strips 0 and 1, half of strip 2, and none after it.
    DrawCut(kFullGauge, std::clamp(played - i * kFullGauge.w, 0, kFullGauge.w), left, kTimelineMidY,
            fontSheet);
  }
  // Stage ticks are optional; a null list draws none.
  if (view.stageStarts == nullptr) return;
  for (int32_t start : *view.stageStarts) {
    const int x = TimelineX(start, view.lastFrame);
    for (int y = kStageMarkTop; y <= kStageMarkBottom; y++) DrawPixel(x, y, kStageMarkColour);
  }
}

}  // namespace

std::string RunTimeText(int32_t frames) {
  // The product is done in 64 bits so that long runs cannot overflow. Seconds are rounded down.
  const int64_t seconds = static_cast<int64_t>(frames) * kFrameMs / 1000;
  char text[24];
  // For example, 125 seconds prints as "2:05".
  std::snprintf(text, sizeof text, "%lld:%02lld",
                static_cast<long long>(seconds / kSecondsPerMinute),
                static_cast<long long>(seconds % kSecondsPerMinute));
  return text;
}

std::string BarStateText(const TheatreBarView& view) {
  // While paused, "PAUSED" takes the place of the speed text.
  std::string text = view.paused ? "PAUSED" : view.speed;
  text += "  " + RunTimeText(view.frame) + " / " + RunTimeText(view.lastFrame);
  // A stage of 0 or less is left out.
  if (view.stage > 0) text += "  STAGE " + std::to_string(view.stage);
  return text;
}

std::string BarHintText(bool paused) {
  return BoundKeyLabel(kActionPause) + (paused ? " GO ON" : " PAUSE");
}

int TimelineX(int32_t frame, int32_t lastFrame) {
  // A run with no length puts every frame at the left edge and avoids dividing by zero.
  if (lastFrame <= 0) return kTimelineLeft;
  // The frame is clamped to the run. For example, frame = lastFrame / 2 lands at the timeline's
  // middle.
  const int64_t along = static_cast<int64_t>(std::clamp(frame, 0, lastFrame)) * kTimelineWidth;
  return kTimelineLeft + static_cast<int>(along / lastFrame);
}

void DrawTheatreBar(const TheatreBarView& view) {
  DrawBacking();
  DrawTimeline(view);
  DrawText(kBarTextLeft, kBarTextY, BarStateText(view).c_str());
  const std::string hint = BarHintText(view.paused);
  // The hint is right-aligned so its last cell ends at kBarTextRight.
  DrawText(kBarTextRight - kTextCellPx * static_cast<int>(hint.size()), kBarTextY, hint.c_str());
}
