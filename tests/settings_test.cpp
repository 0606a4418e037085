// The settings file: what it holds, bad lines, its caps, odd files and
// failed saves.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "game_fixture.h"
#include "lazy_stream.h"
#include "odd_files.h"
#include "platform/common/config_folder.h"
#include "platform/headless/headless_folders.h"
#include "saves/settings.h"
#include "saves/settings_file.h"
#include "without_read_override.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class SettingsTest : public GameTest {
 protected:
  // Resets the settings file to an empty path before the base fixture tears down.
  void TearDown() override {
    UseSettingsFile("");
    GameTest::TearDown();
  }
  // Parses under the name settings.txt over the defaults and hands back what went to stderr in
  // errors, so messages read as "morvane: settings.txt:N: why; line ignored".
  static Settings Parse(std::istream& in, std::string& errors) {
    testing::internal::CaptureStderr();
    const Settings s = ParseSettings(in, "settings.txt", DefaultSettings());
    errors = testing::internal::GetCapturedStderr();
    return s;
  }
  static Settings Parse(const std::string& text, std::string& errors) {
    std::istringstream in(text);
    return Parse(in, errors);
  }
  // Splits captured stderr into lines so tests can count the messages and check them by index.
  static std::vector<std::string> Lines(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // Differs from the defaults in both volumes, the screen, three keys and the fire button; Keypad
  // 8 and the backslash check a key name with a space and one that looks like an escape.
  static Settings Changed() {
    Settings s = DefaultSettings();
    s.musicVolume = 3;
    s.effectsVolume = 0;
    s.fullScreen = false;
    s.bindings.keys[kActionFire] = ScanCodeNamed("Left Shift");
    s.bindings.keys[kActionUp] = ScanCodeNamed("Keypad 8");
    s.bindings.keys[kActionFastForward] = ScanCodeNamed("\\");
    s.bindings.buttons[kActionFire - kFirstButtonAction] = 3;
    return s;
  }
  std::string Path() const { return dir_ + "/config/morvane/settings.txt"; }
};

TEST_F(SettingsTest, WhatIsFormattedParsesBackAndReadsPlainly) {
  const Settings s = Changed();
  // If Changed matched the defaults, the round trip below would prove nothing.
  ASSERT_FALSE(s == DefaultSettings());
  const std::string text = FormatSettings(s);
  std::string errors;
  EXPECT_TRUE(Parse(text, errors) == s) << text;
  EXPECT_EQ(errors, "");
  // Unchanged bindings such as key bomb = X and button bomb = B appear too: the text holds every
  // binding, not only those that differ.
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
      {"key fire = V\0junk"s, "a NUL byte in the line"},
      {"button fire = B\0"s, "a NUL byte in the line"},
      {"screen\0 = window"s, "a NUL byte in the line"},
  };
  for (const Case& c : cases) {
    std::string errors;
    const Settings s = Parse(
        "# mine\nmusic volume = 2\n\n" + c.line + "\nkey bomb = C\neffects volume = 5\n", errors);
    EXPECT_EQ(errors, "morvane: settings.txt:4: " + std::string(c.why) + "; line ignored\n")
        << c.line;
    // The good lines before and after the bad one still count, and the bad one changes nothing.
    Settings wanted = DefaultSettings();
    wanted.musicVolume = 2;
    wanted.effectsVolume = 5;
    wanted.bindings.keys[kActionBomb] = ScanCodeNamed("C");
    EXPECT_TRUE(s == wanted) << c.line << ": the good lines are lost or the bad one was read";
  }
}

TEST_F(SettingsTest, NamesAreReadWithSpacesAroundThemAndKeysInAnyCase) {
  std::string errors;
  // Spaces around the name and the value, a CR before the newline and a key name in lower case are
  // all accepted.
  const Settings s = Parse("  key fast forward=left shift \r\nscreen   =window\n", errors);
  EXPECT_EQ(errors, "");
  EXPECT_EQ(s.bindings.keys[kActionFastForward], ScanCodeNamed("Left Shift"));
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
  // Each line works as a swap: the action takes the key, and whichever action held it takes the
  // action's old key. For example, "key fire = X" moves fire from Z to X and bomb from X to Z. A
  // message appears only when a line takes back a key an earlier line set. It names the lines
  // overridden and the bindings now in force.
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
  // WriteFile needs the config/morvane folder to exist.
  fs::create_directories(fs::path(Path()).parent_path());
  for (const Case& c : cases) {
    WriteFile(Path(), c.file);
    Settings wanted = DefaultSettings();
    Bindings& b = wanted.bindings;
    for (const auto& [action, key] : c.keys) b.keys[action] = ScanCodeNamed(key);
    for (const auto& [action, button] : c.buttons) b.buttons[action - kFirstButtonAction] = button;
    std::string said;
    // Messages here carry the full path, not the name Parse gives.
    for (const std::string& line : c.said) said += "morvane: " + Path() + ":" + line + "\n";
    // Each case starts from the default bindings, as a new process would.
    ResetGlobals();
    testing::internal::CaptureStderr();
    UseSettingsFile(Path());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), said) << c.file;
    // Every action is compared, so a stray change to an action the case does not list also fails.
    for (int a = 0; a < kActionCount; a++) {
      EXPECT_EQ(BindingsInUse().keys[a], b.keys[a]) << c.file << " " << kActionNames[a];
      EXPECT_EQ(BindingsInUse().button(a), b.button(a)) << c.file << " " << kActionNames[a];
    }
    std::string errors;
    EXPECT_TRUE(Parse(c.file, errors) == SettingsInForce())
        << c.file << ": putting the file's settings in force changed them";
  }
}

// Big inputs come from a stream made as it is read, never from a file of
// that size: the test shows how much of it the game took.
TEST_F(SettingsTest, NoMoreThanTheCapIsReadAndTheRestIsIgnoredWithOneLine) {
  // 2 GiB, produced by LazyBuffer as it is read and never held whole.
  constexpr uint64_t kHuge = uint64_t{2} << 30;
  const std::string cut = "morvane: settings.txt: longer than " +
                          std::to_string(kMaxSettingsBytes) + " bytes; the rest is ignored";
  // Comment and blank lines, then `last` ending at the cap.
  auto upTo = [](const std::string& last) {
    const std::string line = "# " + std::string(60, '-') + "\n";
    std::string text;
    while (text.size() + line.size() + last.size() <= kMaxSettingsBytes) text += line;
    // Comment lines are 63 bytes each. Adding stops once one more would leave no room for last, so
    // at most 62 newlines pad the rest and last ends exactly at kMaxSettingsBytes.
    return text + std::string(kMaxSettingsBytes - text.size() - last.size(), '\n') + last;
  };
  // The whole lines "x" within the cap after line 1: 20 said, the rest counted.
  const size_t xLines = (kMaxSettingsBytes - std::string("effects volume = 4\n").size()) / 2;
  const std::string more = "morvane: settings.txt: and " +
                           std::to_string(xLines - kMaxSettingsMessages) + " more, not shown";
  struct Case {
    const char* name;
    std::string before, after;  // `after` over and over
    uint64_t size;              // of the whole stream
    int32_t effects;
    size_t lines;                                      // said on stderr
    std::vector<std::pair<size_t, std::string>> said;  // some of them, by index
  };
  const std::string tail = "effects volume = 4";
  // A stream of exactly the cap reads its unterminated last line. One byte more shows that the
  // line ran past the cap, so it is dropped and effects stay at full volume. The third case shows
  // why: a cut "effects volume = 10" would read as 1.
  const Case cases[] = {
      {"a file of just the cap", upTo(tail), " ", kMaxSettingsBytes, 4, 0, {}},
      {"a line's end past the cap",
       upTo(tail),
       "\n",
       kMaxSettingsBytes + 1,
       kFullVolume,
       1,
       {{0, cut}}},
      {"a line cut by the cap, which would read as 1",
       upTo("effects volume = 1"),
       "0\n",
       kMaxSettingsBytes + 2,
       kFullVolume,
       1,
       {{0, cut}}},
      {"lines past the cap", upTo(""), tail + "\n", kHuge, kFullVolume, 1, {{0, cut}}},
      {"2 GiB of short bad lines",
       "effects volume = 4\n",
       "x\n",
       kHuge,
       4,
       kMaxSettingsMessages + 2,
       {{0, "morvane: settings.txt:2: no '='; line ignored"},
        {kMaxSettingsMessages, more},
        {kMaxSettingsMessages + 1, cut}}},
      {"a 2 GiB line",
       "effects volume = 4\nkey fire = ",
       "X",
       kHuge,
       4,
       2,
       {{0, "morvane: settings.txt:2: line too long; line ignored"}, {1, cut}}},
  };
  for (const Case& c : cases) {
    LazyBuffer buffer(c.before, c.after, c.size);
    std::istream in(&buffer);
    std::string errors;
    const Settings s = Parse(in, errors);
    // The reader takes no byte past the cap: for the 2 GiB streams Taken is kMaxSettingsBytes.
    EXPECT_EQ(buffer.Taken(), std::min<uint64_t>(c.size, kMaxSettingsBytes)) << c.name;
    EXPECT_EQ(s.effectsVolume, c.effects) << c.name;
    // Fire keeps its default in every case, including the 2 GiB "key fire = XXX..." line, which is
    // too long.
    EXPECT_EQ(s.bindings.keys[kActionFire], DefaultBindings().keys[kActionFire]) << c.name;
    const std::vector<std::string> lines = Lines(errors);
    ASSERT_EQ(lines.size(), c.lines) << c.name << ":\n" << errors.substr(0, 2000);
    for (const auto& [index, line] : c.said) EXPECT_EQ(lines[index], line) << c.name;
  }
}

TEST_F(SettingsTest, AfterTwentyMessagesOnlyHowManyMoreIsSaid) {
  // At the limit no count line is added; one message more, or 5000, ends with one line counting
  // those not shown.
  for (int bad : {kMaxSettingsMessages, kMaxSettingsMessages + 1, 5000}) {
    std::string text = "key fire = C\nkey fire = X\n";  // the first message
    for (int i = 1; i < bad; i++) text += "loudness = 4\n";
    // A good last line after thousands of bad ones checks that reading goes on once the messages
    // stop.
    text += "music volume = 4\n";
    std::string errors;
    const Settings s = Parse(text, errors);
    EXPECT_EQ(s.musicVolume, 4) << bad << ": reading stopped with the messages";
    const std::vector<std::string> lines = Lines(errors);
    const int shown = std::min(bad, kMaxSettingsMessages);
    // The shown messages plus one count line when any were held back, e.g. 5000 gives
    // kMaxSettingsMessages + 1 lines.
    ASSERT_EQ(lines.size(), static_cast<size_t>(shown + (bad > shown))) << errors;
    EXPECT_EQ(lines[0],
              "morvane: settings.txt:2: overrides line 1; now key fire = X, key bomb = C");
    EXPECT_EQ(lines[1], "morvane: settings.txt:3: unknown setting; line ignored");
    if (bad > shown) {
      EXPECT_EQ(lines.back(),
                "morvane: settings.txt: and " + std::to_string(bad - shown) + " more, not shown");
    }
  }
}

TEST_F(SettingsTest, ALineIsReadUpToItsCapWhateverItsBlanks) {
  const std::string bomb = "key bomb = C";
  struct Case {
    std::string line;
    bool read;
    const char* said;
  };
  // Blanks count toward a line's length. Leading spaces up to exactly kMaxSettingsLine still read,
  // while one more space, or trailing tabs past the cap, make the line too long. A blank line or a
  // comment of any length is skipped without a word.
  const Case cases[] = {
      {std::string(kMaxSettingsLine - bomb.size(), ' ') + bomb, true, ""},
      {std::string(kMaxSettingsLine + 1 - bomb.size(), ' ') + bomb, false,
       "morvane: settings.txt:1: line too long; line ignored\n"},
      {bomb + std::string(kMaxSettingsLine + 1 - bomb.size(), '\t'), false,
       "morvane: settings.txt:1: line too long; line ignored\n"},
      {std::string(kMaxSettingsLine * 3, ' '), false, ""},        // a blank line
      {"#" + std::string(kMaxSettingsLine * 3, '#'), false, ""},  // a comment
  };
  for (const Case& c : cases) {
    std::string errors;
    const Settings s = Parse(c.line + "\n", errors);
    EXPECT_EQ(s.bindings.keys[kActionBomb] == ScanCodeNamed("C"), c.read) << c.line.size();
    EXPECT_EQ(errors, c.said) << c.line.size();
  }
}

TEST_F(SettingsTest, AMissingFileMeansTheDefaultsAndWritesNothing) {
  testing::internal::CaptureStderr();
  UseSettingsFile(Path());
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(SettingsInForce() == DefaultSettings());
  // Reading a missing file creates no folder.
  EXPECT_FALSE(fs::exists(dir_ + "/config"));
}

TEST_F(SettingsTest, SavedSettingsComeBackInForceAtTheNextStart) {
  UseSettingsFile(Path());
  PutInForce(Changed());
  ASSERT_TRUE(SaveSettings());  // making the missing folders
  EXPECT_EQ(ReadFile(Path()), FormatSettings(Changed()));
  ResetGlobals();  // the kit back to its defaults, as a new process
  ASSERT_TRUE(BindingsInUse() == DefaultBindings());
  UseSettingsFile(Path());
  EXPECT_TRUE(SettingsInForce() == Changed());
  EXPECT_TRUE(BindingsInUse() == Changed().bindings);
  // The levels reached the headless sound kit, not only the settings in force.
  EXPECT_EQ(headless::MusicLevel(), 3);
  EXPECT_EQ(headless::EffectsLevel(), 0);
}

TEST_F(SettingsTest, AnOddFileInThePlaceIsSaidAndTheDefaultsStay) {
  fs::create_directories(fs::path(Path()).parent_path());
  for (const OddFile& odd : OddFiles()) {
    fs::remove_all(Path());
    // Both names are cleared so each kind starts from nothing left by the one before.
    fs::remove_all(Path() + "-elsewhere");
    // A kind this system cannot make is skipped.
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
  // Each case makes the save impossible: a folder stands where the file goes, or a plain file
  // where its folder goes.
  const Case cases[] = {
      {"a folder at the file's name", [](const std::string& p) { fs::create_directories(p); }},
      {"a file at the folder's name",
       [](const std::string& p) {
         // Makes config, then writes a file named morvane where the settings folder would be.
         fs::create_directories(fs::path(p).parent_path().parent_path());
         std::ofstream(fs::path(p).parent_path()) << "x";
       }},
  };
  for (const Case& c : cases) {
    fs::remove_all(dir_ + "/config");
    c.block(Path());
    testing::internal::CaptureStderr();
    UseSettingsFile(Path());  // cannot be read either, and says so
    // That read message is dropped; only the save's message is checked.
    testing::internal::GetCapturedStderr();
    PutInForce(Changed());
    testing::internal::CaptureStderr();
    EXPECT_FALSE(SaveSettings()) << c.name;
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.rfind("morvane: could not save the settings to " + Path() + ": ", 0), 0u)
        << c.name << ": " << said;
    // The only newline is the last character, so the failure takes one line.
    EXPECT_EQ(said.find('\n'), said.size() - 1) << c.name << ": " << said;
    EXPECT_TRUE(SettingsInForce() == Changed()) << c.name << ": what is in force must stay";
  }
  // With no path and a reason, the save message gives the reason instead of a path.
  UseSettingsFile("", "no HOME");
  testing::internal::CaptureStderr();
  EXPECT_FALSE(SaveSettings());
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "morvane: could not save the settings: no HOME\n");
}

// A regular file the game could not read may hold the player's settings:
// it is never replaced, and what is chosen holds for the session.
TEST_F(SettingsTest, AnUnreadableFileIsKeptAndTheChosenSettingsHold) {
  const std::string kept = "key fire = J\nmusic volume = 2\n";
  fs::create_directories(fs::path(Path()).parent_path());
  WriteFile(Path(), kept);
  // Mode 0 makes the file unreadable to a process that honours permission bits.
  ASSERT_EQ(chmod(Path().c_str(), 0), 0);
  {
    const WithoutReadOverride asAPlayer;
    ASSERT_TRUE(asAPlayer.ok());
    const int fd = open(Path().c_str(), O_RDONLY);
    if (fd >= 0) close(fd);
    ASSERT_LT(fd, 0) << "the file is readable: the test would show nothing";
    testing::internal::CaptureStderr();
    UseSettingsFile(Path());
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "morvane: could not read " + Path() + ": Permission denied\n");
    EXPECT_TRUE(SettingsInForce() == DefaultSettings());
    PutInForce(Changed());  // as OPTIONS would
    // The second try comes after chmod 0600 made the file readable, and the save still refuses:
    // the choice is made when the file is read at the start.
    for (int tries = 0; tries < 2; tries++) {
      testing::internal::CaptureStderr();
      EXPECT_FALSE(SaveSettings());
      EXPECT_EQ(testing::internal::GetCapturedStderr(),
                "morvane: could not save the settings to " + Path() +
                    ": it could not be read at the start (Permission denied) and is kept as "
                    "it is; the settings chosen hold until the game ends\n");
      // Readable again later in the session, it is still not the game's to replace.
      ASSERT_EQ(chmod(Path().c_str(), 0600), 0);
    }
  }
  EXPECT_TRUE(SettingsInForce() == Changed());
  EXPECT_TRUE(BindingsInUse() == Changed().bindings);
  EXPECT_EQ(headless::MusicLevel(), 3);
  EXPECT_EQ(ReadFile(Path()), kept) << "the player's file was replaced";
  // The folder holds only the settings file, so no temporary file is left from the refused saves.
  const fs::directory_iterator folder(fs::path(Path()).parent_path());
  EXPECT_EQ(std::distance(begin(folder), end(folder)), 1) << "a temporary was left";
  // A file that is not a regular file holds no settings and is still replaced.
  fs::remove(Path());
  ASSERT_EQ(mkfifo(Path().c_str(), 0600), 0);
  testing::internal::CaptureStderr();
  // Reading the FIFO must not block, and the message it gives is dropped below.
  UseSettingsFile(Path());
  PutInForce(Changed());
  EXPECT_TRUE(SaveSettings());
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(ReadFile(Path()), FormatSettings(Changed()));
}

TEST_F(SettingsTest, TheFileIsInTheKitsConfigFolder) {
  std::string why;
  EXPECT_EQ(SettingsPath(why), "");
  // Set with no folder and a reason, the kit yields an empty path and SettingsPath passes the
  // reason out in why.
  headless::SetUserConfigFolder(nullptr, "no HOME");
  EXPECT_EQ(SettingsPath(why), "");
  EXPECT_EQ(why, "no HOME");
  // The file name is appended to the folder, which ends in a slash.
  headless::SetUserConfigFolder("/home/p/.config/morvane/");
  EXPECT_EQ(SettingsPath(why), "/home/p/.config/morvane/settings.txt");
}

TEST(ConfigFolderTest, XdgConfigHomeWhenAbsoluteElseDotConfigInHome) {
  struct Case {
    const char *xdg, *home;
    std::string folder;
  };
  // XDG_CONFIG_HOME is used only when absolute. An unset, empty or relative one falls back to
  // .config in HOME, and with no usable HOME either the result is empty. Each folder found ends in
  // the app name and a slash.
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
