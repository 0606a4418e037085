// A picture the window already shows is not shown again: a still screen, a
// pause or a hidden window presents nothing, while the frame ends keep their
// pace. Presents are counted through the kit's test face.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frame/frame.h"
#include "platform/platform.h"
#include "platform/sdl/present_count.h"
#include "platform/sdl/sdl_backend.h"
#include "test_files.h"
#include "world/game_state.h"

// Xlib's macros (None, Bool, ...) clash with GoogleTest's names: include last.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include "real_window.h"

namespace window_test {
namespace {

constexpr uint32_t kRed = 0xE02020, kGreen = 0x20E020, kBlue = 0x2020E0;

class IdlePresentTest : public RealWindowTest {
 protected:
  void SetUp() override {
    RealWindowTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    gs = GameState();
    arrow_ = LoadPicture(ArrowSprite(), "arrow.bmp");
    ASSERT_GT(arrow_, 0);
  }
  void TearDown() override {
    gs = GameState();
    RealWindowTest::TearDown();
  }

  // Draws one frame, ends it as the game does and says how many presents it
  // made. A frame end shorter than the game's frame fails the test.
  int Frame(const std::function<void()>& draw) {
    const int presents = PresentCount();
    const int32_t before = gs.lastFrameMs;
    draw();
    EndFrame();
    EXPECT_GE(gs.lastFrameMs - before, kFrameMs) << "a frame ended early";
    return PresentCount() - presents;
  }

  // The window's first exposures and resizes each show the picture again;
  // true once five frames in a row pass without a present.
  bool Settle(const std::function<void()>& draw) {
    int quiet = 0;
    for (int i = 0; i < 200 && quiet < 5; i++) quiet = Frame(draw) == 0 ? quiet + 1 : 0;
    return quiet == 5;
  }

  // Frames of `draw` until one is presented; false when none is in 100.
  bool PresentsWithin100Frames(const std::function<void()>& draw) {
    for (int i = 0; i < 100; i++)
      if (Frame(draw) > 0) return true;
    return false;
  }

  bool Hidden() {
    return (SDL_GetWindowFlags(sdl_backend::TheVideo().window) & SDL_WINDOW_HIDDEN) != 0;
  }

  // The colour at the middle of the window as the X server has it.
  uint32_t ShownCentre() {
    int w = 0, h = 0;
    Size(w, h);
    XImage* image = XGetImage(x_.get(), window_, w / 2, h / 2, 1, 1, AllPlanes, ZPixmap);
    if (!image) return 0xFFFFFFFF;
    const uint32_t colour = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return colour;
  }

  void DrawArrows() {
    for (int i = 0; i < 8; i++) DrawImageRotated(60 + 60 * i, 200, 2, 0.3 * i, arrow_, 1, 0);
  }

  int arrow_ = 0;
};

// Every kind of draw call with the settings a picture depends on; each
// change below alters one of them.
struct Scene {
  int picture = 0;
  int x = 20;
  double scale = 1;
  double angle = 0;
  int blend = 2;
  int weight = 128;
  uint32_t pixel = kRed;
  int dim = 200;
  bool twice = false;
};

void DrawScene(const Scene& s) {
  for (int i = 0; i < (s.twice ? 2 : 1); i++) {
    DrawImageRotated(s.x, 100, s.scale, s.angle, s.picture, 1, 0);
    SetBlend(s.blend, s.weight);
    DrawImageRotated(200, 100, 2, 0, s.picture, 1, 0);
    SetBlend(0, 0);
    DrawPixel(5, 5, s.pixel);
    DimScreen(s.dim);
  }
}

TEST_F(IdlePresentTest, OnlyAChangedPictureIsPresentedAgain) {
  Scene still;
  still.picture = arrow_;
  const int cut = CutImage(0, 0, 4, 4, arrow_);
  ASSERT_GT(cut, 0);
  ASSERT_TRUE(Settle([&] { DrawScene(still); }));
  for (int i = 0; i < 30; i++) EXPECT_EQ(Frame([&] { DrawScene(still); }), 0) << "frame " << i;

  const struct {
    const char* what;
    std::function<void(Scene&)> change;
  } changes[] = {
      {"another picture", [cut](Scene& s) { s.picture = cut; }},
      {"moved one pixel", [](Scene& s) { s.x++; }},
      {"scaled", [](Scene& s) { s.scale = 1.5; }},
      {"turned", [](Scene& s) { s.angle = 0.01; }},
      {"plain blend", [](Scene& s) { s.blend = 0; }},
      {"lighter addition", [](Scene& s) { s.weight = 64; }},
      {"another pixel colour", [](Scene& s) { s.pixel = kGreen; }},
      {"dimmed less", [](Scene& s) { s.dim = 160; }},
      {"drawn twice", [](Scene& s) { s.twice = true; }},
  };
  for (const auto& c : changes) {
    Scene changed = still;
    c.change(changed);
    EXPECT_EQ(Frame([&] { DrawScene(changed); }), 1) << c.what;
    EXPECT_EQ(Frame([&] { DrawScene(changed); }), 0) << c.what << ", again";
    EXPECT_EQ(Frame([&] { DrawScene(still); }), 1) << "back from " << c.what;
  }
}

// Without a clear a frame draws over the picture before it, so the same calls
// make a new picture every time.
TEST_F(IdlePresentTest, DrawingOverTheLastPictureIsPresentedEveryTime) {
  ASSERT_TRUE(Settle([this] { DrawArrows(); }));
  SetBlend(2, 32);
  for (int i = 0; i < 3; i++) {
    const int presents = PresentCount();
    DrawImageRotated(320, 240, 4, 0, arrow_, 1, 0);
    ASSERT_EQ(FlipScreen(), 0);
    EXPECT_EQ(PresentCount() - presents, 1) << "flip " << i;
  }
  SetBlend(0, 0);
}

// A picture freed and loaded again under the same handle is another picture.
TEST_F(IdlePresentTest, ANewPictureUnderTheSameHandleIsPresented) {
  int picture = LoadPicture(SolidSprite(640, 480, kRed), "red.bmp");
  ASSERT_GT(picture, 0);
  ASSERT_TRUE(Settle([&] { DrawImageRotated(320, 240, 1, 0, picture, 1, 0); }));
  ASSERT_EQ(FreeImage(picture, 0), 0);
  const int again = LoadPicture(SolidSprite(640, 480, kBlue), "blue.bmp");
  ASSERT_EQ(again, picture);
  EXPECT_EQ(Frame([&] { DrawImageRotated(320, 240, 1, 0, again, 1, 0); }), 1);
  EXPECT_TRUE(PumpUntil([&] { return ShownCentre() == kBlue; }));
}

TEST_F(IdlePresentTest, AnExposedWindowIsShownAgain) {
  const std::function<void()> still = [this] { DrawArrows(); };
  ASSERT_TRUE(Settle(still));
  int w = 0, h = 0;
  Size(w, h);
  XEvent e = {};
  e.xexpose.type = Expose;
  e.xexpose.window = window_;
  e.xexpose.width = w;
  e.xexpose.height = h;
  XSendEvent(x_.get(), window_, False, ExposureMask, &e);
  XFlush(x_.get());
  EXPECT_TRUE(PresentsWithin100Frames(still));
  EXPECT_EQ(Frame(still), 0);
}

// Hidden, frames still end on time but nothing is presented; shown again,
// the window gets the newest picture, not the one it was hidden with.
TEST_F(IdlePresentTest, AHiddenWindowPresentsNothingUntilShownAgain) {
  const int red = LoadPicture(SolidSprite(640, 480, kRed), "red.bmp");
  const int green = LoadPicture(SolidSprite(640, 480, kGreen), "green.bmp");
  const int blue = LoadPicture(SolidSprite(640, 480, kBlue), "blue.bmp");
  ASSERT_GT(red, 0);
  ASSERT_GT(green, 0);
  ASSERT_GT(blue, 0);
  const auto fill = [](int picture) {
    return [picture] { DrawImageRotated(320, 240, 1, 0, picture, 1, 0); };
  };
  ASSERT_TRUE(Settle(fill(red)));
  ASSERT_TRUE(PumpUntil([&] { return ShownCentre() == kRed; }));

  // Hidden through SDL, which waits for the server: unmapped from outside, the
  // window manager may map it again at its own pace. The manager drops its
  // frame meanwhile, and SDL's showing may still ask about the frame that
  // was: that BadWindow is the test's doing, not the game's.
  struct IgnoreBadWindow {
    static XErrorHandler& PassOn() {
      static XErrorHandler passOn = nullptr;
      return passOn;
    }
    static int Handle(Display* d, XErrorEvent* e) {
      return e->error_code == BadWindow ? 0 : (PassOn() ? PassOn()(d, e) : 0);
    }
    IgnoreBadWindow() { PassOn() = XSetErrorHandler(Handle); }
    ~IgnoreBadWindow() { XSetErrorHandler(PassOn()); }
  } ignoreBadWindow;
  SDL_HideWindow(sdl_backend::TheVideo().window);
  ASSERT_TRUE(PumpUntil([&] { return Hidden(); }));
  int shown = 0;
  for (int i = 0; i < 20; i++) shown += Frame(fill(i < 10 ? green : blue));
  EXPECT_EQ(shown, 0);

  SDL_ShowWindow(sdl_backend::TheVideo().window);
  ASSERT_TRUE(PumpUntil([&] { return !Hidden(); }));
  EXPECT_TRUE(PresentsWithin100Frames(fill(blue)));
  bool blueShown = false;
  for (int i = 0; i < 100 && !blueShown; i++) {
    Frame(fill(blue));
    blueShown = ShownCentre() == kBlue;
  }
  EXPECT_TRUE(blueShown) << std::hex << "shows " << ShownCentre();
}

}  // namespace
}  // namespace window_test
