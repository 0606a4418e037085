// The settings file: what it holds, bad lines, odd files and failed saves.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "game_fixture.h"
#include "odd_files.h"
#include "platform/common/config_folder.h"
#include "platform/headless/headless_folders.h"
#include "saves/settings.h"
#include "saves/settings_file.h"

namespace {

namespace fs = std::filesystem;

class SettingsTest : public GameTest {
 protected:
  void TearDown() override {
    UseSettingsFile("");
    GameTest::TearDown();
  }
  static Settings Parse(const std::string& text, std::string& errors) {
    std::istringstream in(text);
    testing::internal::CaptureStderr();
    const Settings s = ParseSettings(in, "settings.txt", DefaultSettings());
    errors = testing::internal::GetCapturedStderr();
    return s;
  }
  static Settings Changed() {
    Settings s = DefaultSettings();
    s.musicVolume = 3;
    s.effectsVolume = 0;
    s.fullScreen = false;
    s.keys[kActionFire] = ScanCodeNamed("Left Shift");
    s.keys[kActionUp] = ScanCodeNamed("Keypad 8");
    s.keys[kActionFastForward] = ScanCodeNamed("\\");
    s.buttons[kActionFire] = 3;
    return s;
  }
  std::string Path() const { return dir_ + "/config/morvane/settings.txt"; }
};

TEST_F(SettingsTest, WhatIsFormattedParsesBackAndReadsPlainly) {
  const Settings s = Changed();
  ASSERT_FALSE(s == DefaultSettings());
  const std::string text = FormatSettings(s);
  std::string errors;
  EXPECT_TRUE(Parse(text, errors) == s) << text;
  EXPECT_EQ(errors, "");
  for (const char* line :
       {"music volume = 3\n", "effects volume = 0\n", "screen = window\n",
        "key fire = Left Shift\n", "key up = Keypad 8\n", "key fast forward = \\\n",
        "key bomb = X\n", "button fire = Y\n", "button bomb = B\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "in\n" << text;
  EXPECT_TRUE(Parse(FormatSettings(DefaultSettings()), errors) == DefaultSettings());
}

TEST_F(SettingsTest, EachBadLineIsSkippedWithOneLineSayingWhereAndWhy) {
  struct Case {
    std::string line;
    const char* why;
  };
  const Case cases[] = {
      {"loudness = 4", "unknown setting"},
      {"key jump = Z", "unknown setting"},
      {"music volume = loud", "not a whole number"},
      {"music volume = 4.5", "not a whole number"},
      {"music volume =", "not a whole number"},
      {"effects volume = 11", "out of range 0-10"},
      {"effects volume = -1", "out of range 0-10"},
      {"effects volume = 1-", "not a whole number"},
      {"key fire = Hyperdrive", "no such key"},
      {"key fire = Escape", "the game keeps that key for itself"},
      {"key bomb = Space", "the game keeps that key for itself"},
      {"button fire = Start", "no such button"},
      {"button pause = A", "unknown setting"},
      {"screen = huge", "screen is full or window"},
      {"music volume 4", "no '='"},
      {"key fire = " + std::string(kMaxSettingsLine, 'Z'), "line too long"},
  };
  for (const Case& c : cases) {
    std::string errors;
    const Settings s = Parse(
        "# mine\nmusic volume = 2\n\n" + c.line + "\nkey bomb = C\neffects volume = 5\n", errors);
    EXPECT_EQ(errors, "morvane: settings.txt:4: " + std::string(c.why) + "; line ignored\n")
        << c.line;
    Settings wanted = DefaultSettings();
    wanted.musicVolume = 2;
    wanted.effectsVolume = 5;
    wanted.keys[kActionBomb] = ScanCodeNamed("C");
    EXPECT_TRUE(s == wanted) << c.line << ": the good lines are lost or the bad one was read";
  }
}

TEST_F(SettingsTest, NamesAreReadWithSpacesAroundThemAndKeysInAnyCase) {
  std::string errors;
  const Settings s = Parse("  key fast forward=left shift \r\nscreen   =window\n", errors);
  EXPECT_EQ(errors, "");
  EXPECT_EQ(s.keys[kActionFastForward], ScanCodeNamed("Left Shift"));
  EXPECT_FALSE(s.fullScreen);
}

// Each line binds as the options page would have, in file order over the
// defaults: a later action's default never takes a written key back.
TEST_F(SettingsTest, TheFilesBindingsAreInForceAsWrittenLineByLine) {
  struct Case {
    const char* file;
    std::vector<std::pair<int, const char*>> keys;  // the keys that are not the defaults
    std::vector<std::pair<int, int>> buttons;
    std::vector<std::string> said;  // after "morvane: <file>:"
  };
  const Case cases[] = {
      {"key fire = X\n", {{kActionFire, "X"}, {kActionBomb, "Z"}}, {}, {}},
      {"key up = Down\n", {{kActionUp, "Down"}, {kActionDown, "Up"}}, {}, {}},
      {"button fire = B\n", {}, {{kActionFire, 1}, {kActionBomb, 0}}, {}},
      {"key pause = Up\nkey fast forward = P\n",
       {{kActionPause, "Up"}, {kActionFastForward, "P"}, {kActionUp, "Q"}},
       {},
       {}},
      {"key up = Down\nkey down = Up\nkey fire = X\nkey fire = X\n",
       {{kActionUp, "Down"}, {kActionDown, "Up"}, {kActionFire, "X"}, {kActionBomb, "Z"}},
       {},
       {}},
      // Bomb's Z came from line 1's swap, not from a line of its own.
      {"key fire = X\nkey up = Z\n",
       {{kActionFire, "X"}, {kActionUp, "Z"}, {kActionBomb, "Up"}},
       {},
       {}},
      {"key fire = X\nkey bomb = X\n",
       {},
       {},
       {"2: overrides line 1; now key bomb = X, key fire = Z"}},
      {"key fire = C\n# mine\nkey fire = V\n",
       {{kActionFire, "V"}},
       {},
       {"3: overrides line 1; now key fire = V"}},
      {"key fire = C\nkey bomb = V\nkey fire = V\n",
       {{kActionFire, "V"}, {kActionBomb, "C"}},
       {},
       {"3: overrides lines 1 and 2; now key fire = V, key bomb = C"}},
      {"button fire = B\nbutton bomb = B\n",
       {},
       {},
       {"2: overrides line 1; now button bomb = B, button fire = A"}},
  };
  fs::create_directories(fs::path(Path()).parent_path());
  for (const Case& c : cases) {
    WriteFile(Path(), c.file);
    Settings wanted = DefaultSettings();
    for (const auto& [action, key] : c.keys) wanted.keys[action] = ScanCodeNamed(key);
    for (const auto& [action, button] : c.buttons) wanted.buttons[action] = button;
    std::string said;
    for (const std::string& line : c.said) said += "morvane: " + Path() + ":" + line + "\n";
    ResetGlobals();
    testing::internal::CaptureStderr();
    UseSettingsFile(Path());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), said) << c.file;
    for (int a = 0; a < kActionCount; a++) {
      EXPECT_EQ(BoundKey(a), wanted.keys[a]) << c.file << " " << kActionNames[a];
      EXPECT_EQ(BoundButton(a), wanted.buttons[a]) << c.file << " " << kActionNames[a];
    }
    std::string errors;
    EXPECT_TRUE(Parse(c.file, errors) == SettingsInForce())
        << c.file << ": putting the file's settings in force changed them";
  }
}

TEST_F(SettingsTest, AMissingFileMeansTheDefaultsAndWritesNothing) {
  testing::internal::CaptureStderr();
  UseSettingsFile(Path());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(SettingsInForce() == DefaultSettings());
  EXPECT_FALSE(fs::exists(dir_ + "/config"));
}

TEST_F(SettingsTest, SavedSettingsComeBackInForceAtTheNextStart) {
  UseSettingsFile(Path());
  PutInForce(Changed());
  ASSERT_TRUE(SaveSettings());  // making the missing folders
  EXPECT_EQ(ReadFile(Path()), FormatSettings(Changed()));
  ResetGlobals();  // the kit back to its defaults, as a new process
  ASSERT_EQ(BoundKey(kActionFire), DefaultKey(kActionFire));
  UseSettingsFile(Path());
  EXPECT_TRUE(SettingsInForce() == Changed());
  EXPECT_EQ(BoundKey(kActionFire), ScanCodeNamed("Left Shift"));
  EXPECT_EQ(BoundButton(kActionFire), 3);
  EXPECT_EQ(headless::MusicLevel(), 3);
  EXPECT_EQ(headless::EffectsLevel(), 0);
}

TEST_F(SettingsTest, AnOddFileInThePlaceIsSaidAndTheDefaultsStay) {
  fs::create_directories(fs::path(Path()).parent_path());
  for (const OddFile& odd : OddFiles()) {
    fs::remove_all(Path());
    fs::remove_all(Path() + "-elsewhere");
    if (!odd.make(Path())) continue;
    testing::internal::CaptureStderr();
    UseSettingsFile(Path());  // must not block on a FIFO
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "morvane: could not read " + Path() + ": " + odd.why + "\n")
        << odd.kind;
    EXPECT_TRUE(SettingsInForce() == DefaultSettings()) << odd.kind;
  }
}

TEST_F(SettingsTest, AFailedSaveIsSaidInOneLineAndPlayGoesOn) {
  struct Case {
    const char* name;
    std::function<void(const std::string& path)> block;
  };
  const Case cases[] = {
      {"a folder at the file's name", [](const std::string& p) { fs::create_directories(p); }},
      {"a file at the folder's name",
       [](const std::string& p) {
         fs::create_directories(fs::path(p).parent_path().parent_path());
         std::ofstream(fs::path(p).parent_path()) << "x";
       }},
  };
  for (const Case& c : cases) {
    fs::remove_all(dir_ + "/config");
    c.block(Path());
    testing::internal::CaptureStderr();
    UseSettingsFile(Path());  // cannot be read either, and says so
    testing::internal::GetCapturedStderr();
    PutInForce(Changed());
    testing::internal::CaptureStderr();
    EXPECT_FALSE(SaveSettings()) << c.name;
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.rfind("morvane: could not save the settings to " + Path() + ": ", 0), 0u)
        << c.name << ": " << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << c.name << ": " << said;
    EXPECT_TRUE(SettingsInForce() == Changed()) << c.name << ": what is in force must stay";
  }
  UseSettingsFile("", "no HOME");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(SaveSettings());
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "morvane: could not save the settings: no HOME\n");
}

TEST_F(SettingsTest, TheFileIsInTheKitsConfigFolder) {
  std::string why;
  EXPECT_EQ(SettingsPath(why), "");
  headless::SetUserConfigFolder(nullptr, "no HOME");
  EXPECT_EQ(SettingsPath(why), "");
  EXPECT_EQ(why, "no HOME");
  headless::SetUserConfigFolder("/home/p/.config/morvane/");
  EXPECT_EQ(SettingsPath(why), "/home/p/.config/morvane/settings.txt");
}

TEST(ConfigFolderTest, XdgConfigHomeWhenAbsoluteElseDotConfigInHome) {
  struct Case {
    const char *xdg, *home;
    std::string folder;
  };
  const Case cases[] = {
      {"/x/conf", "/home/p", "/x/conf/morvane/"},
      {nullptr, "/home/p", "/home/p/.config/morvane/"},
      {"", "/home/p", "/home/p/.config/morvane/"},
      {"relative/conf", "/home/p", "/home/p/.config/morvane/"},
      {"/x/conf", nullptr, "/x/conf/morvane/"},
      {nullptr, nullptr, ""},
      {"rel", "", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform_common::ConfigFolder(c.xdg, c.home, "morvane"), c.folder)
        << (c.xdg ? c.xdg : "unset") << " " << (c.home ? c.home : "unset");
}

}  // namespace
