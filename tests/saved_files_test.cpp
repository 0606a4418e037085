#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "run/game_state.h"
#include "shell/saved_files.h"
#include "temp_dir.h"

namespace {

class SavedFilesTest : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    gs = GameState();
  }
  static void Write(const std::string& name, const std::string& bytes) { WriteFile(name, bytes); }
  static std::string Read(const std::string& name) { return ReadFile(name); }
};

TEST_F(SavedFilesTest, NoFilesLeaveZeros) {
  LoadScores();
  for (int d = 0; d < 4; d++) {
    EXPECT_EQ(gs.hiScore[d], 0);
    EXPECT_EQ(gs.reachedStage[d], 0);
  }
}

TEST_F(SavedFilesTest, NumbersAreReadLikeTheStreamReadsThem) {
  struct Case { std::string content; int hiScore; };
  const Case cases[] = {
      {"123450\n", 123450}, {"  \r\n\t 77\r\n", 77}, {"", 0}, {"abc", 0}, {"x12", 0},
      {"42junk", 42},       {"-5\n", -5},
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

TEST_F(SavedFilesTest, FailedSaveLeavesThePreviousFileWhole) {
  gs.hiScore[1] = 500;
  SaveHiScoreAndReplay(1);
  const std::string oldReplay = Read("replay1.dat");
  // A folder where the temporary file would go makes every write fail.
  ASSERT_EQ(mkdir("score1.dat.tmp", 0700), 0);
  ASSERT_EQ(mkdir("replay1.dat.tmp", 0700), 0);
  gs.hiScore[1] = 900;
  gs.ReplayBuffer[100] = 0xEE;
  SaveHiScoreAndReplay(1);
  EXPECT_EQ(Read("score1.dat"), "500\n");
  EXPECT_EQ(Read("replay1.dat"), oldReplay);
  EXPECT_EQ(gs.hiScore[1], 900);  // memory keeps the new value
}

TEST_F(SavedFilesTest, FullDiskKeepsThePreviousFile) {
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  gs.reachedStage[2] = 4;
  SaveReachedStage(2);
  // Writes to /dev/full fail with no space left, as on a full disk.
  ASSERT_EQ(symlink("/dev/full", "start2.dat.tmp"), 0);
  gs.reachedStage[2] = 9;
  SaveReachedStage(2);
  EXPECT_EQ(Read("start2.dat"), "4\n");
}

}  // namespace
