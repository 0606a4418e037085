// Windowed play: --window opens a resizable window, Alt+Enter switches between
// it and full screen, and the picture stays letterboxed and crisp at every
// size, with neither key reaching the game.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/platform.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/sdl_backend.h"
#include "test_files.h"
#include "x_keys.h"
#include "xvfb_session.h"

// Xlib's macros clash with GoogleTest's names: include last.
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include "real_window.h"

namespace window_test {
namespace {

// Sets windowed mode before the base SetUp opens the window, and clears it before the base
// TearDown, so tests that follow start full screen.
class WindowedTest : public RealWindowTest {
 protected:
  void SetUp() override {
    SetWindowed(1);
    RealWindowTest::SetUp();
  }
  void TearDown() override {
    SetWindowed(0);
    RealWindowTest::TearDown();
  }

  // What the window manager was told.
  bool StateSaysFullScreen() {
    // Reads up to 32 atoms of _NET_WM_STATE from the game's window and looks for the full-screen
    // atom. A failed read or a missing property gives false, and any returned data is freed.
    const Atom state = XInternAtom(x_.get(), "_NET_WM_STATE", False);
    const Atom full = XInternAtom(x_.get(), "_NET_WM_STATE_FULLSCREEN", False);
    Atom type;
    int format;
    unsigned long count = 0, after;
    unsigned char* data = nullptr;
    bool found = false;
    if (XGetWindowProperty(x_.get(), window_, state, 0, 32, False, XA_ATOM, &type, &format, &count,
                           &after, &data) == Success &&
        data) {
      const Atom* atoms = reinterpret_cast<const Atom*>(data);
      for (unsigned long i = 0; i < count; i++) found = found || atoms[i] == full;
    }
    if (data) XFree(data);
    return found;
  }
  // Counts as resizable when the normal hints do not pin the minimum and maximum to one size and
  // SDL reports the resizable flag. The hints are zeroed first, so a window with no hints does not
  // count as fixed.
  bool Resizable() {
    XSizeHints hints = {};
    long supplied = 0;
    XGetWMNormalHints(x_.get(), window_, &hints, &supplied);
    const bool fixed = (hints.flags & PMinSize) && (hints.flags & PMaxSize) &&
                       hints.min_width == hints.max_width && hints.min_height == hints.max_height;
    return !fixed && (SDL_GetWindowFlags(sdl_backend::TheVideo().window) & SDL_WINDOW_RESIZABLE);
  }
  // In SDL2 the desktop full-screen flag includes this bit, so either kind counts.
  bool FullScreen() {
    return (SDL_GetWindowFlags(sdl_backend::TheVideo().window) & SDL_WINDOW_FULLSCREEN) != 0;
  }

  // The shown window holds a white 640 x 480 picture in the letterbox of its
  // current size, black around it.
  bool ShowsLetterboxed(int picture, std::string& why) {
    // Up to 20 rounds of draw, flip and read back. The letterbox is recomputed from the window's
    // size each round, because the size can still be changing after a resize.
    for (int attempt = 0; attempt < 20; attempt++) {
      DrawImageRotated(320, 240, 1, 0, picture, 1, 0);
      FlipScreen();
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      int w, h;
      Size(w, h);
      const sdl_backend::Box box = sdl_backend::Letterbox(w, h);
      XImage* shown = XGetImage(x_.get(), window_, 0, 0, w, h, AllPlanes, ZPixmap);
      if (!shown) continue;
      struct Probe {
        int x, y;
        bool white;
      };
      const int midX = box.x + box.w / 2, midY = box.y + box.h / 2;
      // The midpoints just inside each side of the box must be white, and those just outside must
      // be black. A box off by one pixel, or a blurred edge, fails. Probes beyond the window, as
      // when the box reaches its edge, are skipped.
      const Probe probes[] = {
          {box.x, midY, true},      {box.x + box.w - 1, midY, true},
          {midX, box.y, true},      {midX, box.y + box.h - 1, true},
          {box.x - 1, midY, false}, {box.x + box.w, midY, false},
          {midX, box.y - 1, false}, {midX, box.y + box.h, false},
      };
      // `why` is rebuilt each round, so after a failure it describes the last round's size and bad
      // probes.
      why = std::to_string(w) + " x " + std::to_string(h) + ":";
      bool ok = true;
      for (const Probe& p : probes) {
        if (p.x < 0 || p.y < 0 || p.x >= w || p.y >= h) continue;
        const unsigned long got = XGetPixel(shown, p.x, p.y) & 0xFFFFFF;
        // A white probe needs exactly 0xFFFFFF, and a black one exactly 0, so any grey fails
        // either kind.
        if ((got == 0xFFFFFF) != p.white || (!p.white && got != 0)) {
          ok = false;
          why +=
              " " + std::to_string(p.x) + "," + std::to_string(p.y) + " is " + std::to_string(got);
        }
      }
      XDestroyImage(shown);
      if (ok) return true;
    }
    return false;
  }

  // Alt+Enter as a player presses it; checks that the game sees none of it,
  // Enter and Alt included, nor the keys it asks about.
  void PressAltEnter(bool expectFullScreen) {
    // The keys go through XTEST to whichever window has focus. While both are down, SDL's flag and
    // the window manager's state must both reach the wanted mode. The game must see no pad bits
    // and none of the listed scan codes.
    XKey alt(XK_Alt_L), enter(XK_Return);
    ASSERT_TRUE(alt.Press());
    ASSERT_TRUE(enter.Press());
    EXPECT_TRUE(PumpUntil([&] { return FullScreen() == expectFullScreen; }));
    EXPECT_TRUE(PumpUntil([&] { return StateSaysFullScreen() == expectFullScreen; }));
    EXPECT_EQ(ReadPad(0x1001), 0);
    for (int key : {0x1C, 0x38, 0x9C, 0xB8, 0x01, 0x10, 0x39})
      EXPECT_EQ(IsKeyDown(key), 0) << "scan code " << key;
    // The keys are released in reverse order, then the test waits for SDL's keyboard state to drop
    // both, so the next press starts from released keys.
    enter.Release();
    alt.Release();
    EXPECT_TRUE(PumpUntil([] {
      const Uint8* keys = SDL_GetKeyboardState(nullptr);
      return !keys[SDL_SCANCODE_RETURN] && !keys[SDL_SCANCODE_LALT];
    }));
  }
};

// Starts as a resizable window smaller than the screen with a letterboxed picture. Alt+Enter then
// fills the screen, and a second Alt+Enter gives back a resizable window that is smaller than the
// screen. The picture stays letterboxed throughout, and the message pump still returns 0 at the
// end.
TEST_F(WindowedTest, StartsInAResizableWindowAndAltEnterSwitchesToFullScreenAndBack) {
  const int white = LoadPicture(SolidSprite(640, 480, 0xFFFFFF), "white.bmp");
  ASSERT_GT(white, 0);
  std::string why;
  EXPECT_FALSE(FullScreen());
  EXPECT_FALSE(StateSaysFullScreen());
  EXPECT_TRUE(Resizable());
  EXPECT_TRUE(PumpUntil([&] { return ShowsLetterboxed(white, why); })) << why;
  int windowW, windowH;
  Size(windowW, windowH);
  EXPECT_LT(windowW * windowH, kScreenW * kScreenH) << "the window covers the screen";

  PressAltEnter(true);
  EXPECT_TRUE(PumpUntil([&] { return CoversTheScreen(); }));
  EXPECT_TRUE(ShowsLetterboxed(white, why)) << why;

  PressAltEnter(false);
  EXPECT_TRUE(PumpUntil([&] { return !CoversTheScreen(); }));
  EXPECT_TRUE(Resizable());
  EXPECT_TRUE(ShowsLetterboxed(white, why)) << why;
  EXPECT_EQ(PumpMessages(), 0);
}

}  // namespace
}  // namespace window_test
