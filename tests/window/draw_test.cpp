// Drawing into the back buffer, read back from the real renderer.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/platform.h"
#include "test_files.h"
#include "window_fixture.h"

namespace window_test {
namespace {

constexpr double kPi = 3.14159265358979323846;

// What a sprite drawn centred on (cx, cy), scaled and turned clockwise should
// put at pixel (x, y): the texel under the pixel's centre, or 0 outside.
uint32_t Expected(const Bitmap& sprite, int cx, int cy, double scale, double angle, int x, int y) {
  const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
  const double c = std::cos(angle), s = std::sin(angle);
  const double u = (dx * c + dy * s) / scale + sprite.width / 2.0;
  const double v = (-dx * s + dy * c) / scale + sprite.height / 2.0;
  if (u < 0 || v < 0 || u >= sprite.width || v >= sprite.height) return 0;
  return sprite.at(static_cast<int>(u), static_cast<int>(v));
}

int Channel(uint32_t colour, int shift) { return static_cast<int>((colour >> shift) & 0xFF); }

bool Near(uint32_t a, uint32_t b, int tolerance) {
  for (int shift = 0; shift <= 16; shift += 8)
    if (std::abs(Channel(a, shift) - Channel(b, shift)) > tolerance) return false;
  return true;
}

std::string Hex(uint32_t colour) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%06X", colour);
  return buf;
}

class DrawTest : public WindowTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    OpenWindow(GetParam());
    if (HasFatalFailure()) return;
    if (*GetParam()) {
      ASSERT_STREQ(RendererName().c_str(), GetParam());
    }
    arrow_ = ArrowSprite();
    arrowHandle_ = LoadPicture(arrow_, "arrow.bmp");
    ASSERT_GT(arrowHandle_, 0);
  }

  // Pixels inside the box around (cx, cy) that differ from the expectation.
  int Mismatches(const Bitmap& screen, int cx, int cy, double scale, double angle,
                 uint32_t background) {
    int bad = 0;
    const int reach = static_cast<int>(arrow_.width * scale) + 2;
    for (int y = cy - reach; y <= cy + reach; y++) {
      for (int x = cx - reach; x <= cx + reach; x++) {
        uint32_t want = Expected(arrow_, cx, cy, scale, angle, x, y);
        if (want == 0) want = background;
        if (screen.at(x, y) != want) {
          if (bad < 5) {
            ADD_FAILURE() << "at " << x << "," << y << " got " << Hex(screen.at(x, y)) << " want "
                          << Hex(want);
          }
          bad++;
        }
      }
    }
    return bad;
  }

  Bitmap arrow_;
  int arrowHandle_ = -1;
};

TEST_P(DrawTest, SpritesLandCentredScaledAndTurnedClockwise) {
  struct Case {
    double scale, angle;
  };
  const Case cases[] = {{1, 0}, {1, kPi / 2}, {2, 0}, {2, kPi / 2}, {1, kPi}, {3, -kPi / 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE("scale " + std::to_string(c.scale) + " angle " + std::to_string(c.angle));
    ClearScreen();
    ASSERT_EQ(DrawImageRotated(200, 200, c.scale, c.angle, arrowHandle_, 1, 0), 0);
    EXPECT_EQ(Mismatches(Screen(), 200, 200, c.scale, c.angle, 0), 0);
  }
}

TEST_P(DrawTest, QuarterTurnPointsTheArrowDown) {
  ClearScreen();
  DrawImageRotated(100, 100, 2.0, kPi / 2, arrowHandle_, 1, 0);
  const Bitmap screen = Screen();
  // The head (x 8..11 of 12) ends up 4..12 px below the centre at scale 2,
  // the shaft above it...
  EXPECT_EQ(screen.at(100, 108), 0xFF0000u);
  EXPECT_EQ(screen.at(100, 91), 0xFFFFFFu);
  // ...and the top-left mark turns to the top right, not the bottom left.
  EXPECT_EQ(screen.at(110, 89), 0x00FF00u);
  EXPECT_EQ(screen.at(89, 110), 0u);
}

TEST_P(DrawTest, ScaleTwoDoublesTheDrawnSize) {
  for (double scale : {1.0, 2.0}) {
    ClearScreen();
    DrawImageRotated(300, 200, scale, 0, arrowHandle_, 1, 0);
    const Bitmap screen = Screen();
    int left = 640, right = -1, top = 480, bottom = -1;
    for (int y = 0; y < 480; y++)
      for (int x = 0; x < 640; x++)
        if (screen.at(x, y)) {
          left = std::min(left, x);
          right = std::max(right, x);
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
    // The sprite's drawn pixels span 12 x 9 of its 12 x 12.
    EXPECT_EQ(right - left + 1, static_cast<int>(12 * scale)) << "scale " << scale;
    EXPECT_EQ(bottom - top + 1, static_cast<int>(9 * scale)) << "scale " << scale;
    EXPECT_EQ(left, 300 - static_cast<int>(6 * scale));
    EXPECT_EQ(top, 200 - static_cast<int>(6 * scale));
  }
}

TEST_P(DrawTest, BlackIsNotDrawnOverAnExistingColour) {
  const int blue = LoadPicture(SolidSprite(40, 40, 0x0000FF), "blue.bmp");
  ASSERT_GT(blue, 0);
  ClearScreen();
  DrawImageRotated(150, 150, 1, 0, blue, 1, 0);
  DrawImageRotated(150, 150, 1, 0, arrowHandle_, 1, 0);
  EXPECT_EQ(Mismatches(Screen(), 150, 150, 1, 0, 0x0000FF), 0);
}

TEST_P(DrawTest, AdditiveBlendAddsTheWeightedSource) {
  const int grey = LoadPicture(SolidSprite(40, 40, 0x404040), "grey.bmp");
  ASSERT_GT(grey, 0);
  struct Case {
    int weight;
    uint32_t red, white;  // what a red and a white texel make over the grey
  };
  const Case cases[] = {{125, 0xBD4040, 0xBDBDBD}, {200, 0xFF4040, 0xFFFFFF}};
  for (const Case& c : cases) {
    SCOPED_TRACE("weight " + std::to_string(c.weight));
    ClearScreen();
    SetBlend(0, 100);
    DrawImageRotated(150, 150, 1, 0, grey, 1, 0);
    SetBlend(2, c.weight);
    DrawImageRotated(150, 150, 1, 0, arrowHandle_, 1, 0);
    const Bitmap screen = Screen();
    EXPECT_TRUE(Near(screen.at(154, 149), c.red, 2)) << Hex(screen.at(154, 149));    // head
    EXPECT_TRUE(Near(screen.at(147, 149), c.white, 2)) << Hex(screen.at(147, 149));  // shaft
    EXPECT_EQ(screen.at(146, 153), 0x404040u);  // a black texel adds nothing
    EXPECT_EQ(screen.at(160, 160), 0x404040u);  // outside the sprite
  }
  // Back to plain drawing: the red head replaces what is under it.
  ClearScreen();
  SetBlend(0, 100);
  DrawImageRotated(150, 150, 1, 0, grey, 1, 0);
  DrawImageRotated(150, 150, 1, 0, arrowHandle_, 1, 0);
  EXPECT_EQ(Mismatches(Screen(), 150, 150, 1, 0, 0x404040), 0);
}

TEST_P(DrawTest, PixelsClearAndInvalidHandles) {
  ClearScreen();
  DrawImageRotated(320, 240, 4, 0, arrowHandle_, 1, 0);
  ClearScreen();
  EXPECT_EQ(DrawPixel(5, 7, 0x123456), 0);
  EXPECT_EQ(DrawPixel(639, 479, 0xFEDCBA), 0);
  SetBlend(2, 125);  // pixels ignore the blend
  EXPECT_EQ(DrawPixel(6, 7, 0x123456), 0);
  SetBlend(0, 100);
  const Bitmap before = Screen();
  EXPECT_EQ(before.at(5, 7), 0x123456u);
  EXPECT_EQ(before.at(6, 7), 0x123456u);
  EXPECT_EQ(before.at(639, 479), 0xFEDCBAu);
  int lit = 0;
  for (uint32_t p : before.pixels) lit += p != 0;
  EXPECT_EQ(lit, 3) << "ClearScreen left the sprite behind";

  for (int handle : {0, -1, arrowHandle_ + 1000})
    EXPECT_EQ(DrawImageRotated(100, 100, 1, 0, handle, 1, 0), -1) << handle;
  EXPECT_EQ(Screen().pixels, before.pixels);
}

// Dimming scales every channel of the whole picture alike (within the GPU's
// rounding), and leaves later drawing at full strength.
TEST_P(DrawTest, DimScreenDarkensTheWholePicture) {
  ClearScreen();
  DrawPixel(0, 0, 0xFFFFFF);
  DrawPixel(639, 479, 0x804020);
  EXPECT_EQ(DimScreen(100), 0);
  DrawPixel(320, 240, 0x123456);
  const Bitmap screen = Screen();
  const struct {
    int x, y;
    uint32_t before;
  } pixels[] = {{0, 0, 0xFFFFFF}, {639, 479, 0x804020}, {5, 5, 0}};
  for (const auto& p : pixels) {
    for (int shift = 0; shift <= 16; shift += 8) {
      const int want = static_cast<int>((p.before >> shift) & 0xFF) * 100 / 255;
      const int got = static_cast<int>((screen.at(p.x, p.y) >> shift) & 0xFF);
      EXPECT_NEAR(got, want, 1) << p.x << "," << p.y << " shift " << shift;
    }
  }
  EXPECT_EQ(screen.at(320, 240), 0x123456u);
}

TEST_P(DrawTest, CutsAndGridCellsShowTheirPartOfTheSource) {
  // The red head alone.
  const int head = CutImage(8, 3, 4, 6, arrowHandle_);
  ASSERT_GT(head, 0);
  ClearScreen();
  DrawImageRotated(50, 50, 1, 0, head, 1, 0);
  Bitmap screen = Screen();
  for (int y = 47; y < 53; y++)
    for (int x = 48; x < 52; x++) EXPECT_EQ(screen.at(x, y), 0xFF0000u) << x << "," << y;
  EXPECT_EQ(screen.at(47, 50), 0u);
  EXPECT_EQ(screen.at(52, 50), 0u);

  // Cells run left to right, then top to bottom.
  const uint32_t colours[6] = {0x110000, 0x002200, 0x000033, 0x440000, 0x005500, 0x000066};
  Bitmap sheet = SolidSprite(12, 8, 0);
  for (int i = 0; i < 6; i++)
    for (int y = 0; y < 4; y++)
      for (int x = 0; x < 4; x++) sheet.at((i % 3) * 4 + x, (i / 3) * 4 + y) = colours[i];
  const std::string path = folder_ + "/sheet.bmp";
  ASSERT_TRUE(WriteBmp(path, sheet));
  int cells[5] = {};
  ASSERT_EQ(LoadImageGrid(path.c_str(), 5, 3, 2, 4, 4, cells), 0);
  ClearScreen();
  for (int i = 0; i < 5; i++) DrawImageRotated(20 + 10 * i, 20, 1, 0, cells[i], 1, 0);
  screen = Screen();
  for (int i = 0; i < 5; i++) EXPECT_EQ(screen.at(20 + 10 * i, 20), colours[i]) << "cell " << i;

  // Failures leave every entry invalid.
  int bad[7] = {1, 1, 1, 1, 1, 1, 1};
  EXPECT_EQ(LoadImageGrid(path.c_str(), 7, 3, 2, 4, 4, bad), -1);
  EXPECT_EQ(LoadImageGrid((folder_ + "/missing.bmp").c_str(), 2, 3, 2, 4, 4, bad), -1);
  for (int h : bad) EXPECT_EQ(h, -1);
  EXPECT_EQ(LoadImage((folder_ + "/missing.bmp").c_str()), -1);
  EXPECT_EQ(CutImage(8, 3, 5, 6, arrowHandle_), -1) << "a cut past the source's edge";
}

TEST_P(DrawTest, FreedCutsReuseTheirSlotAndSparePictureSharers) {
  const int head = CutImage(8, 3, 4, 6, arrowHandle_);
  ASSERT_GT(head, 0);
  // The game cuts and frees two pictures every frame; the table must not grow.
  for (int frame = 0; frame < 1000; frame++) {
    const int cut = CutImage(0, 0, 2, 2, arrowHandle_);
    ASSERT_GT(cut, 0);
    ASSERT_LE(cut, head + 1);
    ASSERT_EQ(FreeImage(cut, 0), 0);
  }
  EXPECT_EQ(FreeImage(arrowHandle_, 0), 0);
  EXPECT_EQ(FreeImage(arrowHandle_, 0), -1);
  EXPECT_EQ(DrawImageRotated(50, 50, 1, 0, arrowHandle_, 1, 0), -1);
  // The cut keeps the shared texture alive after its source is gone.
  ClearScreen();
  EXPECT_EQ(DrawImageRotated(50, 50, 1, 0, head, 1, 0), 0);
  EXPECT_EQ(Screen().at(50, 50), 0xFF0000u);
  EXPECT_EQ(FreeImage(head, 0), 0);
}

INSTANTIATE_TEST_SUITE_P(Renderers, DrawTest, ::testing::Values("", "software"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(*info.param ? info.param : "default");
                         });

}  // namespace
}  // namespace window_test
