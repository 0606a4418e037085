#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "world/game_state.h"
#include "assets/game_folders.h"
#include "saves/saved_files.h"
#include "temp_dir.h"

namespace {

class SavedFilesTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    gs = GameState();
  }
  void TearDown() override {
    SetSaveFolder("");
    TempDirTest::TearDown();
  }
  static void Write(const std::string& name, const std::string& bytes) { WriteFile(name, bytes); }
  static std::string Read(const std::string& name) { return ReadFile(name); }
};

TEST_F(SavedFilesTest, NoFilesLeaveZeros) {
  LoadScores();
  for (int d = 0; d < kDifficultyCount; d++) {
    EXPECT_EQ(gs.hiScore[d], 0);
    EXPECT_EQ(gs.reachedStage[d], 0);
  }
}

TEST_F(SavedFilesTest, NumbersAreReadLikeTheStreamReadsThem) {
  struct Case { std::string content; int hiScore; };
  const Case cases[] = {
      {"123450\n", 123450}, {"  \r\n\t 77\r\n", 77}, {"", 0}, {"abc", 0}, {"x12", 0},
      {"42junk", 42},       {"-5\n", 0},             {"-2147483648\n", 0},
  };
  for (const Case& c : cases) {
    gs = GameState();
    Write("score2.dat", c.content);
    LoadScores();
    EXPECT_EQ(gs.hiScore[2], c.hiScore) << "content: " << c.content;
  }
}

TEST_F(SavedFilesTest, ReachedStagesAreClampedToTheStagesThatExist) {
  Write("start0.dat", "99\n");
  Write("start1.dat", "-3\n");
  Write("start2.dat", "13\n");
  Write("start3.dat", "7\n");
  LoadScores();
  EXPECT_EQ(gs.reachedStage[0], 13);
  EXPECT_EQ(gs.reachedStage[1], 0);
  EXPECT_EQ(gs.reachedStage[2], 13);
  EXPECT_EQ(gs.reachedStage[3], 7);
}

TEST_F(SavedFilesTest, RoundTripTouchesOnlyItsOwnSlot) {
  gs.hiScore[0] = 987654;
  gs.reachedStage[0] = 6;
  for (int i = 0; i < kReplayBytes; i++) gs.ReplayBuffer[i] = static_cast<unsigned char>(i * 7);
  SaveHiScoreAndReplay(0);
  SaveReachedStage(0);
  EXPECT_EQ(Read("score0.dat"), "987654\n");
  EXPECT_EQ(Read("start0.dat"), "6\n");
  EXPECT_EQ(Read("replay0.dat").size(), static_cast<size_t>(kReplayBytes));
  for (const char* other : {"score1.dat", "replay1.dat", "start1.dat"})
    EXPECT_FALSE(std::ifstream(other).good()) << other;

  const GameState saved = gs;
  gs = GameState();
  LoadScores();
  LoadReplay(0);
  EXPECT_EQ(gs.hiScore[0], 987654);
  EXPECT_EQ(gs.reachedStage[0], 6);
  EXPECT_EQ(0, std::memcmp(gs.ReplayBuffer, saved.ReplayBuffer, kReplayBytes));
}

TEST_F(SavedFilesTest, ShortOrMissingReplayKeepsTheRestOfTheBuffer) {
  for (int i = 0; i < kReplayBytes; i++) gs.ReplayBuffer[i] = 0x55;
  Write("replay3.dat", std::string("\x01\x02\x03", 3));
  LoadReplay(3);
  EXPECT_EQ(gs.ReplayBuffer[0], 1);
  EXPECT_EQ(gs.ReplayBuffer[2], 3);
  EXPECT_EQ(gs.ReplayBuffer[3], 0x55);
  EXPECT_EQ(gs.ReplayBuffer[kReplayBytes - 1], 0x55);
  LoadReplay(2);  // no file at all
  EXPECT_EQ(gs.ReplayBuffer[0], 1);
  EXPECT_EQ(gs.ReplayBuffer[5], 0x55);
}

TEST_F(SavedFilesTest, FailedSaveLeavesThePreviousPairWhole) {
  gs.hiScore[1] = 500;
  SaveHiScoreAndReplay(1);
  const std::string oldReplay = Read("replay1.dat");
  // A folder where the temporary file would go makes the score's write fail;
  // the replay of the new best is then not stored beside the old score.
  ASSERT_EQ(mkdir("score1.dat.tmp", 0700), 0);
  gs.hiScore[1] = 900;
  gs.ReplayBuffer[100] = 0xEE;
  testing::internal::CaptureStderr();
  SaveHiScoreAndReplay(1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "morvane: could not save score1.dat: Is a directory\n");
  EXPECT_EQ(Read("score1.dat"), "500\n");
  EXPECT_EQ(Read("replay1.dat"), oldReplay);
  EXPECT_EQ(gs.hiScore[1], 900);  // memory keeps the new value
}

// Every way a save can fail says once, on stderr, which file and why, and
// keeps the previous file. Tests may run as root, where permissions do not
// stop writes, so each failure comes from the file system's shape.
TEST_F(SavedFilesTest, AFailedSaveSaysWhichFileAndWhy) {
  struct Case {
    const char* name;
    std::function<bool()> arrange;  // false: this system cannot set the case up
    std::string folder;
    const char* line;
  };
  const Case cases[] = {
      {"folder under a file", [] { return static_cast<bool>(std::ofstream("blocker") << "x"); }, "blocker/saves",
       "morvane: could not save blocker/saves/start2.dat: Not a directory\n"},
      {"full disk", [] { return symlink("/dev/full", "start2.dat.tmp") == 0 && access("/dev/full", W_OK) == 0; },
       "", "morvane: could not save start2.dat: No space left on device\n"},
      {"name taken by a folder", [] {
         return mkdir("start2.dat", 0700) == 0 && static_cast<bool>(std::ofstream("start2.dat/keep") << "x");
       },
       "", "morvane: could not save start2.dat: Is a directory\n"},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(std::system("rm -rf blocker start2.dat start2.dat.tmp"), 0);
    if (!c.arrange()) continue;
    SetSaveFolder(c.folder);
    gs.reachedStage[2] = 9;
    testing::internal::CaptureStderr();
    SaveReachedStage(2);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.line) << c.name;
    EXPECT_EQ(gs.reachedStage[2], 9) << c.name;
    struct stat st;
    EXPECT_NE(lstat("start2.dat.tmp", &st), 0) << c.name << ": the temporary file is left behind";
  }
}

TEST_F(SavedFilesTest, FullDiskKeepsThePreviousFile) {
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  gs.reachedStage[2] = 4;
  SaveReachedStage(2);
  // Writes to /dev/full fail with no space left, as on a full disk.
  ASSERT_EQ(symlink("/dev/full", "start2.dat.tmp"), 0);
  gs.reachedStage[2] = 9;
  testing::internal::CaptureStderr();
  SaveReachedStage(2);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(Read("start2.dat"), "4\n");
}

TEST_F(SavedFilesTest, FilesLiveInTheSaveFolder) {
  ASSERT_EQ(mkdir("saves", 0700), 0);
  Write("saves/score3.dat", "321\n");
  Write("score3.dat", "999\n");
  SetSaveFolder("saves/");
  LoadScores();
  EXPECT_EQ(gs.hiScore[3], 321);
  gs.reachedStage[3] = 5;
  SaveReachedStage(3);
  EXPECT_EQ(Read("saves/start3.dat"), "5\n");
  EXPECT_FALSE(Exists("start3.dat"));
}

TEST_F(SavedFilesTest, WithNoSaveFolderNothingIsReadOrWritten) {
  Write("score0.dat", "55\n");
  KeepNoSaves();
  LoadScores();
  EXPECT_EQ(gs.hiScore[0], 0);
  gs.hiScore[0] = 70;
  gs.reachedStage[0] = 2;
  SaveHiScoreAndReplay(0);
  SaveReachedStage(0);
  EXPECT_EQ(Read("score0.dat"), "55\n");
  EXPECT_FALSE(Exists("start0.dat"));
  EXPECT_FALSE(Exists("replay0.dat"));
}

}  // namespace
