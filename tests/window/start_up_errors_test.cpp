// The game program's start-up as a player meets it: without a display, with
// --help, and the icon its window carries.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "child_process.h"
#include "platform/platform.h"
#include "program_process.h"
#include "real_window.h"
#include "test_files.h"
#include "xvfb_session.h"

// Xlib's macros clash with GoogleTest's names: include last.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#ifndef MORVANE_GAME
#error "MORVANE_GAME: the game program"
#endif

namespace window_test {
namespace {

namespace fs = std::filesystem;

class GameStartUpTest : public ::testing::Test {
 protected:
  void SetUp() override { home_ = MakeTempFolder(); }
  void TearDown() override { RemoveTempFolder(home_); }
  // The game run to its end in a fresh home; its exit code.
  int Run(const std::vector<std::string>& args, const Env& changes) {
    std::vector<std::string> argv = {MORVANE_GAME};
    argv.insert(argv.end(), args.begin(), args.end());
    Env env = changes;
    env.push_back({"HOME", home_});
    env.push_back({"XDG_DATA_HOME", home_ + "/data"});
    const std::string log = MakeTempFolder();
    Program game(argv, Environment(env), home_, log + "/game.log");
    const int code = game.Wait(20);
    output_ = game.Output();
    RemoveTempFolder(log);
    return code;
  }
  bool HomeIsEmpty() { return fs::is_empty(home_); }

  std::string home_, output_;
};

TEST_F(GameStartUpTest, WithoutADisplayItSaysSoInOneLineAndMakesNothing) {
  const Env noDisplay = {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_AUDIODRIVER", "dummy"}};
  EXPECT_EQ(Run({}, noDisplay), 1) << output_;
  const std::string said =
      "morvane: cannot open a window: it needs a desktop session (DISPLAY or WAYLAND_DISPLAY): ";
  EXPECT_EQ(output_.rfind(said, 0), 0u) << output_;
  EXPECT_GT(output_.size(), said.size() + 1) << "SDL's reason is missing";
  EXPECT_EQ(output_.find('\n'), output_.size() - 1) << output_;
  EXPECT_TRUE(HomeIsEmpty());
  // Nor the save folder the command line names.
  EXPECT_EQ(Run({"--save-dir", home_ + "/saves"}, noDisplay), 1) << output_;
  EXPECT_TRUE(HomeIsEmpty());
}

TEST_F(GameStartUpTest, HelpIsTheUsageOnStandardOutput) {
  EXPECT_EQ(Run({"--help"}, {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}), 0);
  EXPECT_EQ(
      output_,
      "usage: morvane [--window] [--save-dir FOLDER] [--help] [--version]\n"
      "       morvane --replay FILE [--difficulty D] [--stage-select S --lank L] [--window]\n");
  EXPECT_TRUE(HomeIsEmpty());
}

// ALSA, finding no such device, would print its own lines before the game's.
TEST(QuietSoundTest, WithoutASoundDeviceOnlyTheGamesLineIsSaid) {
  const XSession& x = StartSession();
  if (!x.skipReason.empty()) GTEST_SKIP() << x.skipReason;
  ASSERT_TRUE(x.failure.empty()) << x.failure;
  const ChildResult child =
      RunChild(kChildOpenAndEnd, {},
               {{"DISPLAY", x.display}, {"SDL_AUDIODRIVER", "alsa"}, {"AUDIODEV", "no-such-pcm"}});
  EXPECT_EQ(child.exitCode, 0) << child.output;
  EXPECT_EQ(child.output.rfind("MORVANE: no sound device (", 0), 0u) << child.output;
  EXPECT_EQ(child.output.find('\n'), child.output.size() - 1) << child.output;
}

class WindowIconTest : public RealWindowTest {
 protected:
  // _NET_WM_ICON's values: width, height, then the pixels; empty when unset.
  std::vector<unsigned long> IconProperty() {
    const Atom icon = XInternAtom(x_.get(), "_NET_WM_ICON", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> values;
    if (XGetWindowProperty(x_.get(), window_, icon, 0, 1 << 16, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data && format == 32) {
      const unsigned long* longs = reinterpret_cast<const unsigned long*>(data);
      values.assign(longs, longs + count);
    }
    if (data) XFree(data);
    return values;
  }
};

TEST_F(WindowIconTest, TheWindowCarriesTheDrawnIcon) {
  EXPECT_EQ(SetWindowIcon("/nonexistent/icon.bmp"), -1);
  EXPECT_TRUE(IconProperty().empty());
  ASSERT_EQ(SetWindowIcon(MORVANE_BUILD_DIR "/data/icon.bmp"), 0);
  std::vector<unsigned long> icon;
  EXPECT_TRUE(PumpUntil([&] { return !(icon = IconProperty()).empty(); })) << "no icon set";
  ASSERT_EQ(icon.size(), 2u + 64 * 64);
  EXPECT_EQ(icon[0], 64u);
  EXPECT_EQ(icon[1], 64u);
  // Transparent corners, an opaque badge in the middle.
  EXPECT_EQ(icon[2] >> 24 & 0xFF, 0u);
  EXPECT_EQ(icon[2 + 32 * 64 + 32] >> 24 & 0xFF, 0xFFu);
}

}  // namespace
}  // namespace window_test
