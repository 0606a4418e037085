// Watching a replay in the game program itself, full screen on the suite's
// X display, with keys pressed as a keyboard presses them: the bar comes up
// on a key and goes again, and End while paused seeks to the run's end,
// whose game over screen follows.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "assets/theatre_layout.h"
#include "program_process.h"
#include "screen_probe.h"
#include "wait_for.h"
#include "window_fixture.h"
#include "x_keys.h"
#include "xvfb_session.h"

// Xlib's macros clash with GoogleTest's names: include last.
#include <X11/Xlib.h>
#include <X11/keysym.h>

#ifndef MORVANE_GAME
#error "MORVANE_GAME: the game program"
#endif

namespace window_test {
namespace {

Bitmap Picture(const char* name) {
  Bitmap picture;
  EXPECT_TRUE(ReadBmp(std::string(MORVANE_BUILD_DIR) + "/data/" + name, picture)) << name;
  return picture;
}

// The game reads held keys once a frame: a tap is held over a few frames.
void Tap(XKey& key) {
  ASSERT_TRUE(key.Press());
  Pause(0.2);
  key.Release();
}

class TheatreWindowTest : public WindowTest {};

TEST_F(TheatreWindowTest, TheBarComesAndGoesAndTheKeysSteerTheReplay) {
  const Bitmap panel = Picture("waku.bmp");
  const Bitmap gameOver = Picture("overback.bmp");
  // The bar's backing left of its timeline and text, and the HUD panel's
  // top, which only play shows.
  const PictureProbe bar(panel, {2, kBarBacking.y + 1, 16, kBarHeight - 2}, 2, kBarTop + 1);
  const PictureProbe hud(panel, {0, 0, 160, 40}, 480, 0);
  const PictureProbe over(gameOver, {0, 440, 640, 8}, 0, 440);
  ASSERT_GT(bar.lit(), 200);
  struct CloseDisplay {
    void operator()(Display* d) const { XCloseDisplay(d); }
  };
  std::unique_ptr<Display, CloseDisplay> x(XOpenDisplay(nullptr));
  ASSERT_TRUE(x);
  StartSession();
  const std::string log = folder_ + "/game.log";
  std::ofstream(folder_ + "/start0.dat") << "0\n";
  Program game({MORVANE_GAME, "--save-dir", folder_, "--replay",
                std::string(MORVANE_GOLDEN_DIR) + "/scripted-normal.replay", "--difficulty", "1"},
               Environment({}), folder_, log);
  ASSERT_TRUE(WaitFor(20, [&] { return hud.Shown(x.get()) || !game.Running(); }));
  ASSERT_TRUE(game.Running()) << game.Output();
  EXPECT_FALSE(bar.Shown(x.get())) << "the bar is up before any key";

  XKey pause(XK_p), right(XK_Right), end(XK_End);
  if (!pause.Press()) GTEST_SKIP() << "the display has no XTEST extension";
  Pause(0.2);
  pause.Release();
  EXPECT_TRUE(WaitFor(10, [&] { return bar.Shown(x.get()); })) << "the pause key raised no bar";
  EXPECT_TRUE(WaitFor(15, [&] { return !bar.Shown(x.get()); })) << "the bar never went";
  ASSERT_TRUE(game.Running()) << game.Output();

  // A frame on, paused still.
  Tap(right);
  EXPECT_TRUE(WaitFor(10, [&] { return bar.Shown(x.get()); })) << "Right raised no bar";
  Pause(1);
  EXPECT_FALSE(over.Shown(x.get()));
  ASSERT_TRUE(game.Running()) << game.Output();

  // The run is 22 s long and stands paused: only the seek to its end brings
  // its game over screen, after which the program ends by itself.
  Tap(end);
  EXPECT_TRUE(WaitFor(10, [&] { return over.Shown(x.get()) || !game.Running(); }))
      << "End brought no game over screen";
  EXPECT_EQ(game.Wait(20), 0) << game.Output();
}

}  // namespace
}  // namespace window_test
