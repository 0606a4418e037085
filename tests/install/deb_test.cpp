// The Debian package, unpacked into a temporary root as dpkg would place it:
// the program reports the package's version, opens on the title and keeps
// its saved files in the user's data folder. make deb runs it with
// MORVANE_DEB naming the package.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "program_process.h"
#include "test_files.h"
#include "x_window.h"
#include "xvfb_session.h"

// Xlib's macros clash with GoogleTest's names: include last.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace {

namespace fs = std::filesystem;
using install_test::FindWindow;
using window_test::Environment;
using window_test::Program;

class PackagedGame : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const char* deb = std::getenv("MORVANE_DEB");
    deb_ = deb && *deb ? fs::absolute(deb).string() : "";
    root_ = window_test::MakeTempFolder();
    if (deb_.empty()) return;
    Program unpack({"/usr/bin/dpkg-deb", "-x", deb_, root_ + "/root"}, Environment({}), root_,
                   root_ + "/unpack.log");
    unpackExit_ = unpack.Wait(60);
    Program field({"/usr/bin/dpkg-deb", "-f", deb_, "Version"}, Environment({}), root_,
                  root_ + "/version.log");
    field.Wait(20);
    version_ = field.Output();
  }
  static void TearDownTestSuite() {
    window_test::StopSession();
    window_test::RemoveTempFolder(root_);
  }
  void SetUp() override {
    ASSERT_FALSE(deb_.empty()) << "MORVANE_DEB names no package";
    ASSERT_EQ(unpackExit_, 0) << deb_;
  }
  static std::string Game() { return root_ + "/root/usr/games/morvane"; }

  static std::string deb_, root_, version_;
  static int unpackExit_;
};

std::string PackagedGame::deb_, PackagedGame::root_, PackagedGame::version_;
int PackagedGame::unpackExit_ = -1;

TEST_F(PackagedGame, ReportsThePackagesVersion) {
  ASSERT_FALSE(version_.empty());
  Program game({Game(), "--version"}, Environment({}), root_, root_ + "/game-version.log");
  EXPECT_EQ(game.Wait(20), 0);
  EXPECT_EQ(game.Output(), "morvane " + version_);
}

// The share of the screen's pixels that are not black.
double LitShare(Display* x) {
  const int w = DisplayWidth(x, DefaultScreen(x)), h = DisplayHeight(x, DefaultScreen(x));
  XImage* shot = XGetImage(x, DefaultRootWindow(x), 0, 0, w, h, AllPlanes, ZPixmap);
  if (!shot) return 0;
  long lit = 0;
  for (int y = 0; y < h; y += 2)
    for (int px = 0; px < w; px += 2)
      if ((XGetPixel(shot, px, y) & 0xFFFFFF) != 0) lit++;
  XDestroyImage(shot);
  return static_cast<double>(lit) / ((w / 2) * (h / 2));
}

TEST_F(PackagedGame, OpensOnTheTitleAndSavesInTheUserDataFolder) {
  const window_test::XSession& x = window_test::StartSession();
  if (!x.skipReason.empty()) GTEST_SKIP() << x.skipReason;
  ASSERT_TRUE(x.failure.empty()) << x.failure;
  XSetErrorHandler(install_test::IgnoreXErrors);
  Display* display = XOpenDisplay(x.display.c_str());
  ASSERT_TRUE(display);

  const fs::path work = root_ + "/work", xdg = root_ + "/xdg";
  fs::create_directories(work);
  Program game({Game()},
               Environment({{"DISPLAY", x.display},
                            {"XDG_DATA_HOME", xdg.string()},
                            {"SDL_AUDIODRIVER", "dummy"},
                            {"WAYLAND_DISPLAY", ""},
                            {"SDL_VIDEODRIVER", ""}}),
               work.string(), root_ + "/game.log");
  // The title picture fills most of the screen once drawn; on this first
  // start HOW TO PLAY shows over it, dimmed, until Z.
  double lit = 0;
  for (int i = 0; i < 200 && game.Running() && lit < 0.3; i++) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (FindWindow(display, DefaultRootWindow(display), "MORVANE")) lit = LitShare(display);
  }
  EXPECT_GE(lit, 0.3) << "no title picture on the screen\n" << game.Output();

  const fs::path saved = xdg / "morvane/start1.dat";
  install_test::StartARunAndQuit(display, game, [&] { return fs::exists(saved); });
  EXPECT_TRUE(fs::exists(saved)) << game.Output();
  EXPECT_EQ(game.Wait(5), 0) << game.Output();
  EXPECT_EQ(window_test::ReadWholeFile(saved.string()), "1\n");
  XCloseDisplay(display);
}

}  // namespace
