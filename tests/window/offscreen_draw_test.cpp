// The off-screen painter morvane-replay --video draws with, against the kit
// in a real window on SDL's software renderer: the game's pictures, turned,
// scaled, added and dimmed, come out the same pixel for pixel.
#include <gtest/gtest.h>

#include <string>

#include "keep_shot.h"
#include "platform/offscreen/offscreen_painter.h"
#include "platform/platform.h"
#include "window_fixture.h"

namespace window_test {
namespace {

struct Stroke {
  const char* file;  // in the data folder; a cut of its middle when `cut`
  bool cut;
  int x, y;
  double scale, angle;
  int blend, weight;  // as SetBlend takes them
};

// A frame's worth of the game's kinds of drawing, a dim among them.
const Stroke kStrokes[] = {
    {"data/titleback.bmp", false, 320, 240, 1.0, 0.0, 0, 100},
    {"data/haikei1.bmp", true, 100, 120, 1.0, 0.0, 0, 100},
    {"data/jiki.bmp", true, 300, 200, 1.0, 0.7, 0, 100},
    {"data/teki.bmp", true, 420, 330, 1.5, 2.2, 0, 100},
    {"data/jiki.bmp", false, 200, 380, 2.0, -1.3, 0, 100},
    {"data/baku.BMP", true, 320, 240, 1.0, 0.0, 2, 200},
    {"data/baku.BMP", true, 500, 100, 1.3, 0.4, 2, 90},
};
constexpr int kDimAfter = 3, kDimKeep = 150;

class OffscreenDrawTest : public GameDataTest {};

TEST_F(OffscreenDrawTest, ThePainterDrawsAsTheWindowDoes) {
  OpenWindow("software");
  ASSERT_EQ(RendererName(), "software");
  offscreen::Painter painter;
  std::string why;
  ASSERT_TRUE(painter.Open(why)) << why;

  ClearScreen();
  painter.Clear();
  for (size_t i = 0; i < sizeof kStrokes / sizeof kStrokes[0]; i++) {
    const Stroke& s = kStrokes[i];
    SCOPED_TRACE(s.file);
    Bitmap picture;
    ASSERT_TRUE(ReadBmp(s.file, picture));
    const int x = s.cut ? picture.width / 4 : 0, y = s.cut ? picture.height / 4 : 0;
    const int w = s.cut ? picture.width / 2 : picture.width;
    const int h = s.cut ? picture.height / 2 : picture.height;
    const int whole = LoadImage(s.file);
    ASSERT_GT(whole, 0);
    const int handle = s.cut ? CutImage(x, y, w, h, whole) : whole;
    SetBlend(s.blend, s.weight);
    ASSERT_EQ(DrawImageRotated(s.x, s.y, s.scale, s.angle, handle, 1, 0), 0);
    painter.Image(s.file, x, y, w, h, s.x, s.y, s.scale, s.angle, s.blend, s.weight);
    if (i == kDimAfter) {
      DimScreen(kDimKeep);
      painter.Dim(kDimKeep);
    }
  }
  DrawPixel(10, 10, 0xFF8000);
  painter.Pixel(10, 10, 0xFF8000);

  const Bitmap window = Screen();
  Bitmap drawn{window.width, window.height, {}};
  drawn.pixels.assign(painter.Pixels(), painter.Pixels() + window.width * window.height);
  for (uint32_t& pixel : drawn.pixels) pixel &= 0xFFFFFF;
  KeepShot(window, "offscreen-window");
  KeepShot(drawn, "offscreen-painter");
  int differ = 0, lit = 0;
  for (size_t i = 0; i < drawn.pixels.size(); i++) {
    lit += drawn.pixels[i] != 0;
    if (drawn.pixels[i] == window.pixels[i]) continue;
    if (differ++ < 3)
      ADD_FAILURE() << "pixel " << i % window.width << "," << i / window.width << ": " << std::hex
                    << drawn.pixels[i] << " not " << window.pixels[i];
  }
  EXPECT_EQ(differ, 0);
  EXPECT_GT(lit, window.width * window.height / 2) << "nothing much was drawn";
}

}  // namespace
}  // namespace window_test
