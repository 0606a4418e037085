#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "assets/assets.h"
#include "assets/data_folder.h"
#include "assets/sprites.h"
#include "common/golden_table.h"
#include "common/replay_run.h"
#include "finishes_within.h"
#include "frame/run_file.h"
#include "game_fixture.h"
#include "pad_script.h"
#include "platform/headless/headless_folders.h"
#include "run/state_hash.h"
#include "saves/save_folder.h"
#include "saves/settings_file.h"
#include "shell/launch.h"

namespace {

const std::string kUsage =
    "usage: morvane [--window] [--save-dir FOLDER] [--help] [--version]\n"
    "       morvane --replay FILE [--difficulty D] [--stage-select S --lank L] [--window]\n";

namespace fs = std::filesystem;

// A program folder `bin/` in the test's folder, with the build's data linked
// beside it, into the installed place, or both.
class LaunchTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    root_ = fs::current_path().string();
    bin_ = root_ + "/bin/";
    beside_ = root_ + "/bin/data";
    installed_ = fs::path(bin_ + MORVANE_INSTALLED_DATA).lexically_normal().string();
    fs::create_directories(bin_);
    headless::SetProgramFolder(bin_.c_str());
  }
  void TearDown() override {
    SetDataFolder("data");
    SetSaveFolder("");
    GameTest::TearDown();
  }
  void LinkData(const std::string& where) {
    fs::create_directories(fs::path(where).parent_path());
    fs::create_directory_symlink(std::string(oldDir_) + "/data", where);
  }
  // Runs the launch with the arguments; its stderr goes to `errors_`.
  int Launch(std::vector<std::string> args) {
    args.insert(args.begin(), "morvane");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    testing::internal::CaptureStderr();
    const int result = LaunchGame(static_cast<int>(args.size()), argv.data());
    errors_ = testing::internal::GetCapturedStderr();
    return result;
  }
  // Everything under the test's folder except the program's own tree.
  std::vector<std::string> Written() {
    std::vector<std::string> found;
    for (const auto& e : fs::recursive_directory_iterator(root_)) {
      const std::string p = e.path().string();
      if (p.rfind(root_ + "/bin", 0) != 0 && p.rfind(root_ + "/share", 0) != 0 &&
          p != root_ + "/data")
        found.push_back(p);
    }
    return found;
  }

  std::string root_, bin_, beside_, installed_, errors_;
};

// Title, then Esc: the shortest whole start-up. Esc is let go between
// presses: on a first start the first press leaves HOW TO PLAY.
void QuitAtTitle() {
  headless::SetPad(0);
  headless::OnFlip([](long flips) { headless::SetKey(kKeyEsc, flips % 2 == 1); });
}

TEST_F(LaunchTest, DataBesideTheProgramComesBeforeTheInstalledData) {
  struct Case {
    const char* name;
    bool beside, installed;
    bool besideWins;
  };
  for (const Case& c : {Case{"both", true, true, true}, Case{"installed only", false, true, false},
                        Case{"beside only", true, false, true}}) {
    ResetGlobals();
    fs::remove_all(root_ + "/bin/data");
    fs::remove_all(root_ + "/share");
    if (c.beside) LinkData(beside_);
    if (c.installed) LinkData(installed_);
    headless::SetProgramFolder(bin_.c_str());
    headless::SetUserDataFolder((root_ + "/user/").c_str());
    QuitAtTitle();
    EXPECT_EQ(Launch({}), 0) << c.name << ": " << errors_;
    EXPECT_EQ(errors_, "") << c.name;
    const std::string data = c.besideWins ? beside_ : installed_;
    EXPECT_EQ(headless::ImagePath(fontSheet), data + "/font.bmp") << c.name;
    EXPECT_TRUE(headless::ImageValid(titleBackground)) << c.name;
    EXPECT_EQ(headless::SoundPath(gs.sndHit), data + "/hit.wav") << c.name;
    bool titleMusic = false;
    for (const std::string& m : headless::MusicLog())
      titleMusic |= m == "play " + data + "/titl.mid 3";
    EXPECT_TRUE(titleMusic) << c.name;
  }
}

TEST_F(LaunchTest, WithoutDataItSaysWhereItLookedAndWritesNothing) {
  fs::create_directories(bin_ + "data");  // a data folder without the pictures is none
  headless::SetUserDataFolder((root_ + "/user/").c_str());
  QuitAtTitle();
  EXPECT_EQ(Launch({}), 1);
  EXPECT_EQ(errors_, "morvane: no game data found in " + beside_ + " or " + installed_ + "\n");
  EXPECT_EQ(headless::UserDataFolderCalls(), 0);  // asking would make the save folder
  EXPECT_EQ(headless::WindowTitle(), "");         // no window was opened
  EXPECT_EQ(headless::FlipCount(), 0);
  EXPECT_EQ(Written(), std::vector<std::string>());
}

TEST_F(LaunchTest, AnUnknownProgramFolderEndsTheGameAsClearly) {
  headless::SetProgramFolder(nullptr, "no /proc");
  EXPECT_EQ(Launch({}), 1);
  EXPECT_EQ(errors_, "morvane: cannot find its data, its own folder is unknown: no /proc\n");
  EXPECT_FALSE(headless::Initialised());
  EXPECT_EQ(headless::UserDataFolderCalls(), 0);
}

// START, then Esc in the run: the run's set-up writes the reached stage.
// Fire on every other frame: on a first start it leaves HOW TO PLAY first.
void StartARunAndQuit() {
  headless::SetPad(0);
  headless::OnFlip([](long flips) {
    headless::SetPad(flips % 2 == 1 ? kPadFire : 0);
    if (gs.replayFrame > 40) headless::SetKey(kKeyEsc, true);
  });
}

TEST_F(LaunchTest, SavesGoToTheUserDataFolderUnlessTheCommandLineNamesOne) {
  LinkData(beside_);
  fs::create_directories(root_ + "/user/morvane");
  fs::create_directories(root_ + "/play");
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string saves;
    int userDataCalls;
  };
  const Case cases[] = {
      {"user data folder", {}, root_ + "/user/morvane/", 1},
      {"--save-dir", {"--save-dir", root_ + "/play"}, root_ + "/play", 0},
  };
  for (const Case& c : cases) {
    ResetGlobals();
    headless::SetProgramFolder(bin_.c_str());
    headless::SetUserDataFolder((root_ + "/user/morvane/").c_str());
    std::ofstream(fs::path(c.saves) / "score1.dat") << "4242\n";
    StartARunAndQuit();
    EXPECT_EQ(Launch(c.args), 0) << c.name << ": " << errors_;
    EXPECT_EQ(gs.hiScore[1], 4242) << c.name;
    EXPECT_EQ(ReadFile((fs::path(c.saves) / "start1.dat").string()), "1\n") << c.name;
    EXPECT_EQ(headless::UserDataFolderCalls(), c.userDataCalls) << c.name;
    if (c.userDataCalls) {
      EXPECT_STREQ(headless::UserDataFolderName(), "morvane");
    }
    EXPECT_FALSE(Exists("start1.dat")) << c.name << ": written to the working folder";
    fs::remove(fs::path(c.saves) / "start1.dat");
  }
}

TEST_F(LaunchTest, WithoutAUserDataFolderTheGamePlaysAndKeepsNothing) {
  LinkData(beside_);
  headless::SetUserDataFolder(nullptr, "no HOME");
  StartARunAndQuit();
  EXPECT_EQ(Launch({}), 0);
  EXPECT_EQ(errors_, "morvane: no folder for saved files (no HOME); scores will not be kept\n");
  EXPECT_EQ(gs.reachedStage[1], 1);  // reached in memory all the same
  EXPECT_EQ(Written(), std::vector<std::string>());
}

TEST_F(LaunchTest, WindowAsksTheKitForAWindowBeforeItOpens) {
  LinkData(beside_);
  StartARunAndQuit();
  EXPECT_FALSE(headless::Windowed());  // full screen unless asked
  EXPECT_EQ(Launch({"--save-dir", ".", "--window"}), 0);
  EXPECT_TRUE(headless::Windowed());
}

// The settings file is read at start: its screen asks for a window as
// --window does, and either asks alone; its bindings and volumes are in force;
// a bad line says so and spoils nothing else. Nothing is written.
TEST_F(LaunchTest, TheSettingsFileIsReadAtStartAndWindowStillWins) {
  LinkData(beside_);
  const std::string config = root_ + "/config/morvane/";
  fs::create_directories(config);
  headless::SetUserConfigFolder(config.c_str());
  struct Case {
    const char* screen;
    bool flag, windowed;
  };
  for (const Case& c : {Case{"full", false, false}, Case{"window", false, true},
                        Case{"full", true, true}, Case{"window", true, true}}) {
    ResetGlobals();
    headless::SetProgramFolder(bin_.c_str());
    headless::SetUserConfigFolder(config.c_str());
    const std::string text = std::string("screen = ") + c.screen +
                             "\nkey fire = Left Shift\nmusic volume = 4\nvolume = 3\n";
    WriteFile(config + "settings.txt", text);
    StartARunAndQuit();
    std::vector<std::string> args = {"--save-dir", "."};
    if (c.flag) args.push_back("--window");
    EXPECT_EQ(Launch(args), 0);
    EXPECT_EQ(headless::Windowed(), c.windowed) << c.screen << (c.flag ? " --window" : "");
    EXPECT_EQ(errors_, "morvane: " + config + "settings.txt:4: unknown setting; line ignored\n");
    EXPECT_STREQ(KeyLabel(kPadFire), "Left Shift");
    EXPECT_EQ(headless::MusicLevel(), 4);
    EXPECT_EQ(ReadFile(config + "settings.txt"), text) << "written at start";
  }
  UseSettingsFile("");
}

// FIFOs in place of the saved files hold nothing up: start-up reads the
// scores and stages, REPLAY the replay, and each says what it found instead.
TEST_F(LaunchTest, FifosAmongTheSavedFilesHoldNothingUp) {
  LinkData(beside_);
  const std::string saves = root_ + "/play/";
  fs::create_directories(saves);
  for (const char* name : {"score1.dat", "start1.dat", "replay1.dat"})
    ASSERT_EQ(mkfifo((saves + name).c_str(), 0600), 0) << name;
  // REPLAY, then Esc once the replay runs.
  PadScript().Hold(0, 1).Tap(kPadDown).Tap(kPadFire).Play([](long) {
    if (gs.replayFrame > 40) headless::SetKey(kKeyEsc, true);
  });
  int result = -1;
  ASSERT_TRUE(FinishesWithin(kNoHangLimit, [&] {
    result = Launch({"--save-dir", saves});
  })) << "the game is still waiting";
  EXPECT_EQ(result, 0);
  EXPECT_EQ(gs.playMode, 1);  // the replay did run
  std::string expected;
  for (const char* name : {"score1.dat", "start1.dat", "replay1.dat"})
    expected += "morvane: could not read " + saves + name + ": a FIFO, not a regular file\n";
  EXPECT_EQ(errors_, expected);
}

TEST_F(LaunchTest, AnythingElseOnTheCommandLineIsRefusedByName) {
  LinkData(beside_);
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  const Case cases[] = {{{"--bogus"}, "unknown argument: --bogus"},
                        {{"--window", "play"}, "unknown argument: play"},
                        {{"-h"}, "unknown argument: -h"},
                        {{"--save-dir"}, "needs a folder: --save-dir"},
                        {{"--save-dir", "a", "--save-dir", "b"}, "given twice: --save-dir"},
                        // "" would save into whatever folder the game started in
                        {{"--save-dir", ""}, "needs a folder: --save-dir"}};
  for (const Case& c : cases) {
    QuitAtTitle();  // a game started by mistake still ends
    EXPECT_EQ(Launch(c.args), 2) << c.error;
    EXPECT_EQ(errors_, "morvane: " + c.error + "\n" + kUsage);
    EXPECT_FALSE(headless::Initialised()) << c.error;
  }
  EXPECT_EQ(Written(), std::vector<std::string>());
}

TEST_F(LaunchTest, HelpAndVersionPrintOnStandardOutputAndEnd) {
  LinkData(beside_);
  struct Case {
    std::vector<std::string> args;
    std::string said;
  };
  const Case cases[] = {
      {{"--window", "--help", "--bogus"}, kUsage},
      {{"--version", "--bogus"}, "morvane " MORVANE_VERSION "\n"},
  };
  for (const Case& c : cases) {
    QuitAtTitle();
    testing::internal::CaptureStdout();
    EXPECT_EQ(Launch(c.args), 0) << c.said;
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.said);
    EXPECT_EQ(errors_, "");
    EXPECT_FALSE(headless::Initialised());
  }
  EXPECT_EQ(Written(), std::vector<std::string>());
}

// Without a display the game says so in one line and leaves no folder behind,
// neither its own nor one the command line names.
TEST_F(LaunchTest, WithoutAWindowItSaysWhyAndMakesNothing) {
  LinkData(beside_);
  headless::SetUserDataFolder((root_ + "/user/").c_str());
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{}, {"--save-dir", root_ + "/new/saves"}}) {
    headless::FailInit("No available video device");
    QuitAtTitle();
    EXPECT_EQ(Launch(args), 1);
    EXPECT_EQ(errors_,
              "morvane: cannot open a window: it needs a desktop session (DISPLAY or "
              "WAYLAND_DISPLAY): No available video device\n");
    EXPECT_EQ(headless::UserDataFolderCalls(), 0);
    EXPECT_EQ(headless::FlipCount(), 0);
    EXPECT_EQ(Written(), std::vector<std::string>());
  }
}

TEST_F(LaunchTest, TheSaveFolderNamedIsMadeWithItsParentsOnceTheWindowIsOpen) {
  LinkData(beside_);
  const std::string saves = root_ + "/new/deeper/saves";
  StartARunAndQuit();
  EXPECT_EQ(Launch({"--save-dir", saves}), 0) << errors_;
  EXPECT_EQ(errors_, "");
  EXPECT_EQ(ReadFile(saves + "/start1.dat"), "1\n");
}

TEST_F(LaunchTest, ASaveFolderThatCannotBeMadeCostsOnlyTheSaves) {
  LinkData(beside_);
  std::ofstream(root_ + "/plain") << "a file, not a folder\n";
  StartARunAndQuit();
  EXPECT_EQ(Launch({"--save-dir", root_ + "/plain/saves"}), 0);
  EXPECT_EQ(errors_.rfind("morvane: cannot make the save folder " + root_ + "/plain/saves (", 0),
            0u)
      << errors_;
  EXPECT_NE(errors_.find("); scores will not be kept\n"), std::string::npos) << errors_;
  EXPECT_EQ(gs.reachedStage[1], 1);  // the run went on all the same
  EXPECT_FALSE(fs::exists(root_ + "/plain/saves"));
}

// A watched run says how it ended, as its golden row has it; a run file cut
// short is abandoned on its last frame, where the replay runner leaves it.
// The browser page shows that line when a run given by URL is over.
TEST_F(LaunchTest, AWatchedRunSaysHowItEnded) {
  LinkData(beside_);
  const std::string table = std::string(MORVANE_GOLDEN_DIR) + "/golden.txt";
  std::vector<GoldenRow> rows;
  std::string error;
  ASSERT_TRUE(ReadTable(table, rows, error)) << error;
  const auto row = std::find_if(rows.begin(), rows.end(), [](const GoldenRow& r) {
    return r.file == "scripted-normal.replay";
  });
  ASSERT_NE(row, rows.end());
  ASSERT_EQ(row->outcome.runResult, kRunGameOver);
  std::vector<unsigned char> replay;
  ASSERT_TRUE(ReadReplayFile(ReplayFileOf(table, *row), replay));
  const int32_t cutFrames = row->outcome.frames / 2;
  const RunFile cut = RunFileOf(replay, row->setup, cutFrames);
  const ReplayOutcome cutOutcome = PlayReplay(ReplayOfRun(cut), SetupOfRunFile(cut), {});
  struct Case {
    RunFile run;
    std::string said;
  };
  const Case cases[] = {
      {RunFileOf(replay, row->setup, row->outcome.frames),
       "game over after " + std::to_string(row->outcome.frames) + " frames, score " +
           std::to_string(row->outcome.score)},
      {cut, "abandoned after " + std::to_string(cutFrames) + " frames, score " +
                std::to_string(cutOutcome.score)},
  };
  for (const Case& c : cases) {
    ResetGlobals();
    headless::SetProgramFolder(bin_.c_str());
    const std::vector<unsigned char> bytes = RunFileBytes(c.run);
    WriteFile("watch.run", std::string(bytes.begin(), bytes.end()));
    EXPECT_EQ(Launch({"--save-dir", ".", "--replay", "watch.run"}), 0) << c.said;
    EXPECT_EQ(errors_, "morvane: the run ended: " + c.said + "\n");
  }
}

TEST_F(LaunchTest, TheWindowTakesTheIconFromTheDataFolder) {
  LinkData(beside_);
  QuitAtTitle();
  EXPECT_EQ(Launch({"--save-dir", "."}), 0);
  EXPECT_EQ(headless::WindowIcon(), beside_ + "/icon.bmp");
}

}  // namespace

namespace {

const std::string kGolden = MORVANE_GOLDEN_DIR;

// A run file of a golden run cut to `frames`, written as `name`.
std::string GoldenRunFile(const std::string& name, const char* golden, const ReplaySetup& setup,
                          int32_t frames) {
  std::vector<unsigned char> replay;
  EXPECT_TRUE(ReadReplayFile(kGolden + "/" + golden, replay));
  const std::vector<unsigned char> bytes = RunFileBytes(RunFileOf(replay, setup, frames));
  std::ofstream(name, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return name;
}

// --replay watches a run in place of the title, to the run's own end, as the
// replay runner plays it; watching opens no stage and saves nothing.
TEST_F(LaunchTest, ReplayWatchesTheRunInsteadOfTheTitleAndSavesNothing) {
  LinkData(beside_);
  fs::create_directories(root_ + "/play");
  ReplaySetup select;
  select.difficulty = kInsane;
  select.stageSelect = 10;
  struct Case {
    std::vector<std::string> args;
    int32_t score, result;
    const char* hash;
  };
  const Case cases[] = {
      {{"--replay", GoldenRunFile("select.run", "select-insane-10-abandoned.replay", select, 2500)},
       11200,
       kRunAbandoned,
       "23d1152c3bbe5025"},
      {{"--replay", kGolden + "/scripted-normal.replay", "--difficulty", "normal"},
       1520,
       kRunGameOver,
       "2f0338e8b4283756"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[1]);
    headless::SetPad(0);
    std::vector<std::string> args = c.args;
    args.insert(args.end(), {"--save-dir", root_ + "/play"});
    EXPECT_EQ(Launch(args), 0) << errors_;
    EXPECT_EQ(gs.score, c.score);
    EXPECT_EQ(gs.runResult, c.result);
    EXPECT_EQ(HashText(StateHash()), c.hash);
    EXPECT_TRUE(fs::is_empty(root_ + "/play"));
  }
}

TEST_F(LaunchTest, AReplayItCannotWatchIsRefusedWithTheReason) {
  LinkData(beside_);
  ReplaySetup normal;
  const std::string run = GoldenRunFile("a.run", "scripted-normal.replay", normal, 100);
  std::ofstream("cut.run", std::ios::binary) << ReadFile(run).substr(0, 70);
  const std::string bare = kGolden + "/scripted-normal.replay";
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string error;
  };
  const std::string usage = "\n" + kUsage;
  const Case cases[] = {
      {{"--replay", "none.run"}, 1, "morvane: cannot watch none.run: No such file or directory\n"},
      {{"--replay", "cut.run"}, 1, "morvane: cannot watch cut.run: truncated: 49 of 100 frames\n"},
      {{"--replay", run, "--difficulty", "1"},
       2,
       "morvane: a run file names its own difficulty and start: a.run" + usage},
      {{"--replay", bare}, 2, "morvane: a bare replay needs --difficulty: " + bare + usage},
      {{"--replay", bare, "--difficulty", "5"},
       2,
       "morvane: needs a value it can use: --difficulty" + usage},
      {{"--replay", bare, "--difficulty", "1", "--stage-select", "3"},
       2,
       "morvane: --stage-select and --lank go together: --lank" + usage},
      {{"--difficulty", "hard"},
       2,
       "morvane: only with --replay: --difficulty, --stage-select, --lank" + usage},
      {{"--replay"}, 2, "morvane: needs a value it can use: --replay" + usage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    QuitAtTitle();
    EXPECT_EQ(Launch(c.args), c.status);
    EXPECT_EQ(errors_, c.error);
    EXPECT_FALSE(headless::Initialised());
  }
}

}  // namespace
