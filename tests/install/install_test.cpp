#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "program_process.h"
#include "test_files.h"
#include "x_window.h"
#include "xvfb_session.h"

// Xlib's macros clash with GoogleTest's names: include last.
#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace {

namespace fs = std::filesystem;
using install_test::IgnoreXErrors;
using window_test::Env;
using window_test::Environment;
using window_test::Program;

std::string ReadFile(const fs::path& path) { return window_test::ReadWholeFile(path.string()); }

// Walks the folder recursively and gives every entry as a full path. A missing folder gives an
// empty list, so tests can expect nothing was created.
std::vector<std::string> Listing(const fs::path& folder) {
  std::vector<std::string> names;
  if (fs::exists(folder))
    for (const auto& e : fs::recursive_directory_iterator(folder))
      names.push_back(e.path().string());
  return names;
}

// What a launcher does with an Exec line without field codes: split at
// blanks and look the program up along PATH.
std::vector<std::string> Command(const std::string& execLine, const std::string& path) {
  std::vector<std::string> words;
  std::istringstream in(execLine);
  for (std::string w; in >> w;) words.push_back(w);
  // A first word containing a slash is used as it stands. Otherwise the first PATH entry holding
  // an executable of that name wins: with path "/p/bin:/usr/bin", "morvane" becomes
  // "/p/bin/morvane" when that is executable. If no entry matches, the word stays bare and the
  // test's access check on it fails.
  if (words.empty() || words[0].find('/') != std::string::npos) return words;
  std::istringstream dirs(path);
  for (std::string dir; std::getline(dirs, dir, ':');) {
    const std::string candidate = dir + "/" + words[0];
    if (access(candidate.c_str(), X_OK) == 0) {
      words[0] = candidate;
      break;
    }
  }
  return words;
}

class InstalledGame : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    root_ = window_test::MakeTempFolder();
    prefix_ = root_ + "/prefix";
    Program install({MORVANE_CMAKE, "--install", MORVANE_BUILD_DIR, "--prefix", prefix_},
                    Environment({{"DESTDIR", ""}}), root_, root_ + "/install.log");
    installExit_ = install.Wait(60);
    installLog_ = install.Output();
  }
  static void TearDownTestSuite() {
    window_test::StopSession();
    window_test::RemoveTempFolder(root_);
  }
  void SetUp() override { ASSERT_EQ(installExit_, 0) << installLog_; }

  static fs::path Share() { return fs::path(prefix_) / MORVANE_DATADIR; }
  // Returns the text after "key=" on the first line that starts with it, or "" when there is none.
  // The test is a prefix match, so asking for "Name" does not pick up a "GenericName=" line.
  static std::string DesktopLine(const std::string& key) {
    std::istringstream in(ReadFile(Share() / "applications/morvane.desktop"));
    for (std::string line; std::getline(in, line);)
      if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
    return "";
  }

  static std::string root_, prefix_, installLog_;
  static int installExit_;
};

std::string InstalledGame::root_, InstalledGame::prefix_, InstalledGame::installLog_;
// This stays -1 until the install has run, so SetUp fails if the suite set-up never got that far.
int InstalledGame::installExit_ = -1;

TEST_F(InstalledGame, PutsEachFileInItsPlace) {
  const fs::path bin = fs::path(prefix_) / MORVANE_BINDIR / "morvane";
  EXPECT_EQ(access(bin.c_str(), X_OK), 0) << bin;

  const fs::path built = fs::path(MORVANE_BUILD_DIR) / "data";
  // The data path is rebuilt from the binary's folder plus the relative installed-data path, as
  // the binary finds it. It must come out as the shared data folder.
  const fs::path data =
      (fs::path(prefix_) / MORVANE_BINDIR / MORVANE_INSTALLED_DATA).lexically_normal();
  EXPECT_EQ(data, Share() / "morvane/data");
  int files = 0;
  for (const auto& e : fs::directory_iterator(built)) {
    files++;
    EXPECT_EQ(ReadFile(data / e.path().filename()), ReadFile(e.path())) << e.path().filename();
  }
  EXPECT_GE(files, 30);
  // The listing is recursive and must match the count of built files, so the data folder holds no
  // extra files or subfolders.
  EXPECT_EQ(Listing(data).size(), static_cast<size_t>(files));

  EXPECT_EQ(DesktopLine("Type"), "Application");
  EXPECT_EQ(DesktopLine("Name"), "MORVANE");
  EXPECT_EQ(DesktopLine("Exec"), "morvane");
  EXPECT_EQ(DesktopLine("Icon"), "morvane");
  EXPECT_EQ(DesktopLine("Categories"), "Game;ActionGame;");

  // Each icon a PNG of the size its folder names.
  std::istringstream sizes(MORVANE_ICON_SIZES);
  int icons = 0;
  // MORVANE_ICON_SIZES is a comma-separated list, and `icons` counts one per entry in the loop's
  // increment.
  for (std::string size; std::getline(sizes, size, ','); icons++) {
    const fs::path icon = Share() / "icons/hicolor" / (size + "x" + size) / "apps/morvane.png";
    const std::string png = ReadFile(icon);
    ASSERT_GE(png.size(), 24u) << icon;
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1A\n") << icon;
    // Width and height in IHDR start at byte 16 (8 signature + 4 length + 4 type) and at byte 20.
    // Both are big-endian and are compared as text with the folder's size.
    const auto be32 = [&](size_t at) {
      return (static_cast<unsigned char>(png[at]) << 24) |
             (static_cast<unsigned char>(png[at + 1]) << 16) |
             (static_cast<unsigned char>(png[at + 2]) << 8) |
             static_cast<unsigned char>(png[at + 3]);
    };
    EXPECT_EQ(std::to_string(be32(16)), size) << icon;
    EXPECT_EQ(std::to_string(be32(20)), size) << icon;
  }
  EXPECT_GE(icons, 7);
  EXPECT_TRUE(fs::exists(Share() / "man/man6/morvane.6.gz"));
  EXPECT_TRUE(fs::exists(Share() / "metainfo/org.morvane.Morvane.metainfo.xml"));
  EXPECT_TRUE(fs::exists(Share() / "doc/morvane/copyright"));
}

// Started from an empty folder with a fresh XDG_DATA_HOME: Z on the title
// starts a run, whose set-up saves the reached stage; Esc quits.
TEST_F(InstalledGame, StartsFromItsDesktopEntryAndSavesInTheUserDataFolder) {
  const window_test::XSession& x = window_test::StartSession();
  if (!x.skipReason.empty()) GTEST_SKIP() << x.skipReason;
  ASSERT_TRUE(x.failure.empty()) << x.failure;
  XSetErrorHandler(IgnoreXErrors);
  Display* display = XOpenDisplay(x.display.c_str());
  ASSERT_TRUE(display);

  const char* oldPath = std::getenv("PATH");
  // The installed bindir goes first so the Exec word resolves to the installed copy. If PATH is
  // unset, a fixed fallback list is used.
  const std::string path =
      prefix_ + "/" + MORVANE_BINDIR + ":" + (oldPath ? oldPath : "/usr/bin:/bin");
  struct Case {
    const char* name;
    std::vector<std::string> command;
  };
  const Case cases[] = {
      {"installed, from its desktop entry", Command(DesktopLine("Exec"), path)},
      {"the build's binary, from another folder", {std::string(MORVANE_BUILD_DIR) + "/morvane"}},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::string tag = std::to_string(n++);
    // Each case gets its own working folder and its own XDG_DATA_HOME, tagged 0 and 1, so one
    // case's save cannot satisfy the next.
    const fs::path work = root_ + "/work" + tag, xdg = root_ + "/xdg" + tag;
    fs::create_directories(work);
    // This fails when Command could not resolve the Exec word along PATH.
    ASSERT_EQ(access(c.command[0].c_str(), X_OK), 0) << c.name << ": " << c.command[0];
    Program game(c.command,
                 Environment({{"DISPLAY", x.display},
                              {"XDG_DATA_HOME", xdg.string()},
                              {"PATH", path},
                              {"SDL_AUDIODRIVER", "dummy"},
                              {"WAYLAND_DISPLAY", ""},
                              {"SDL_VIDEODRIVER", ""}}),
                 work.string(), root_ + "/game" + tag + ".log");
    const fs::path saved = xdg / "morvane/start1.dat";
    // On this first start a Z also leaves HOW TO PLAY before the title.
    install_test::StartARunAndQuit(display, game, [&] { return fs::exists(saved); });
    EXPECT_TRUE(fs::exists(saved)) << c.name << "\n" << game.Output();
    EXPECT_EQ(game.Wait(5), 0) << c.name << "\n" << game.Output();
    EXPECT_EQ(ReadFile(saved), "1\n") << c.name;
    // The only file in the game's data folder is the one saved file, and nothing was written in
    // the working folder.
    EXPECT_EQ(Listing(xdg / "morvane"), std::vector<std::string>{saved.string()}) << c.name;
    EXPECT_EQ(Listing(work), std::vector<std::string>())
        << c.name << ": wrote into its working folder";
  }
  XCloseDisplay(display);
}

TEST_F(InstalledGame, ACopyWithNoDataSaysWhereItLookedAndWritesNothing) {
  const fs::path lonely = fs::path(root_) / "lonely";
  const fs::path bin = lonely / MORVANE_BINDIR / "morvane";
  fs::create_directories(bin.parent_path());
  // The copy has no data beside it or in the installed place relative to its own folder. owner_all
  // keeps it executable.
  fs::copy_file(fs::path(prefix_) / MORVANE_BINDIR / "morvane", bin);
  fs::permissions(bin, fs::perms::owner_all);
  const fs::path work = root_ + "/work-lonely", xdg = root_ + "/xdg-lonely";
  fs::create_directories(work);
  // With DISPLAY and WAYLAND_DISPLAY empty, the game could not open a window even if it found
  // data.
  Program game(
      {bin.string()},
      Environment({{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"XDG_DATA_HOME", xdg.string()}}),
      work.string(), root_ + "/lonely.log");
  EXPECT_EQ(game.Wait(10), 1);
  const std::string beside = (bin.parent_path() / "data").string();
  const std::string installed =
      (bin.parent_path() / MORVANE_INSTALLED_DATA).lexically_normal().string();
  EXPECT_EQ(game.Output(), "morvane: no game data found in " + beside + " or " + installed + "\n");
  // XDG_DATA_HOME must not be created, since the game gives up before asking for a save folder.
  EXPECT_FALSE(fs::exists(xdg));
  EXPECT_EQ(Listing(work), std::vector<std::string>());
}

}  // namespace
