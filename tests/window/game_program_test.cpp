// The game program itself, started as a player starts it, on the suite's X
// display: how soon its title is on the screen, and what its main thread
// costs on the title and in play. The figures go to the log after "PACING:";
// only bounds that a busy machine still keeps are asserted.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "cpu_time.h"
#include "platform/common/bmp.h"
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

// The title draws nothing over the bottom rows of its picture: there it
// shows nothing but that picture.
constexpr PictureRect kTitleBand = {0, 440, 640, 8};

// CPU seconds of the game's main thread and of Xvfb per second, over a while.
struct Share {
  double game = 0, server = 0;
};
Share MeasureShare(pid_t game, pid_t xvfb, double seconds) {
  const double game0 = ThreadCpuSeconds(game, game), server0 = ThreadCpuSeconds(xvfb, xvfb);
  const double wall0 = MonotonicSeconds();
  Pause(seconds);
  const double wall = MonotonicSeconds() - wall0;
  return {(ThreadCpuSeconds(game, game) - game0) / wall,
          (ThreadCpuSeconds(xvfb, xvfb) - server0) / wall};
}

class GameProgramTest : public WindowTest {};

TEST_F(GameProgramTest, TheTitleShowsSoonAndTheGameCostsLittleCpu) {
  Bitmap background;
  ASSERT_TRUE(ReadBmp(std::string(MORVANE_BUILD_DIR) + "/data/titleback.bmp", background));
  const PictureProbe title(background, kTitleBand, kTitleBand.x, kTitleBand.y);
  ASSERT_GT(title.lit(), 640) << "the band of the title picture is mostly black";
  struct CloseDisplay {
    void operator()(Display* d) const { XCloseDisplay(d); }
  };
  std::unique_ptr<Display, CloseDisplay> x(XOpenDisplay(nullptr));
  ASSERT_TRUE(x);
  ASSERT_FALSE(title.Shown(x.get()));
  const pid_t xvfb = StartSession().xvfb;
  const std::string log = folder_ + "/game.log";

  // A program that has run before opens on the title, not on HOW TO PLAY.
  std::ofstream(folder_ + "/start0.dat") << "0\n";
  const double start = MonotonicSeconds();
  Program game({MORVANE_GAME, "--save-dir", folder_}, Environment({}), folder_, log);
  ASSERT_GT(game.pid(), 0);
  ASSERT_TRUE(WaitFor(20, [&] { return title.Shown(x.get()) || !game.Running(); }));
  ASSERT_TRUE(game.Running()) << game.Output();
  const double firstFrameMs = (MonotonicSeconds() - start) * 1000;
  std::printf("PACING: first title frame shown %.0f ms after the game started\n", firstFrameMs);
  ASSERT_NE(ThreadCpuSeconds(game.pid(), game.pid()), -1) << "no per-thread CPU time";

  Pause(0.5);  // the title's music is loading
  const Share onTitle = MeasureShare(game.pid(), xvfb, 3);
  EXPECT_TRUE(title.Shown(x.get())) << "the title was left while measured";
  std::printf("PACING: title screen: game main thread %.1f %% of a core, Xvfb %.1f %%\n",
              onTitle.game * 100, onTitle.server * 100);

  // Z chooses START and, held on, fires through the run.
  XKey fire(XK_z);
  if (!fire.Press()) GTEST_SKIP() << "the display has no XTEST extension";
  ASSERT_TRUE(WaitFor(10, [&] { return !title.Shown(x.get()); })) << "no run started";
  Pause(1);  // the stage's music and sounds are loading
  ASSERT_TRUE(game.Running()) << game.Output();
  const Share inPlay = MeasureShare(game.pid(), xvfb, 3);
  std::printf("PACING: stage 1, firing: game main thread %.1f %% of a core, Xvfb %.1f %%\n",
              inPlay.game * 100, inPlay.server * 100);
  fire.Release();

  XKey esc(XK_Escape);
  ASSERT_TRUE(esc.Press());
  EXPECT_EQ(game.Wait(10), 0) << game.Output();
  esc.Release();
  EXPECT_LT(onTitle.game, kSleepingCpuShare);
}

}  // namespace
}  // namespace window_test
