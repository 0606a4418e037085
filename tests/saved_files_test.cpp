#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "assets/game_folders.h"
#include "finishes_within.h"
#include "odd_files.h"
#include "saves/save_writer.h"
#include "saves/saved_files.h"
#include "saves_fixture.h"
#include "world/game_state.h"

namespace {

namespace fs = std::filesystem;

class SavedFilesTest : public SavesTest {
 protected:
  static void Write(const std::string& name, const std::string& bytes) { WriteFile(name, bytes); }
  static std::string Read(const std::string& name) { return ReadFile(name); }

  // Empties the test's folder but for the data link.
  void ClearFolder() {
    WaitForSaves();
    SetSaveFolder("");
    for (const auto& entry : fs::directory_iterator("."))
      if (entry.path().filename() != "data") fs::remove_all(entry.path());
  }

  // What each name in the folder is, and holds: a link's target, a file's
  // bytes (a replay's by length and hash, to keep failures readable).
  using Listing = std::map<std::string, std::string>;
  static Listing ListFolder() {
    WaitForSaves();
    Listing listing;
    for (const auto& entry : fs::recursive_directory_iterator(".")) {
      const std::string name = entry.path().string();
      if (name == "./data") continue;
      const fs::file_status status = entry.symlink_status();
      if (fs::is_symlink(status))
        listing[name] = "link to " + fs::read_symlink(entry.path()).string();
      else if (fs::is_regular_file(status))
        listing[name] = Summary(ReadFile(name));
      else
        listing[name] = fs::is_directory(status) ? "folder" : "other";
    }
    return listing;
  }

  static std::string Summary(const std::string& bytes) {
    if (bytes.size() <= 16) return bytes;
    return std::to_string(bytes.size()) + " bytes, hash " +
           std::to_string(std::hash<std::string>()(bytes));
  }

  // A new best for NORMAL: the score, and a replay of one repeated byte.
  static void SaveRecord(int32_t score, unsigned char input) {
    gs.hiScore[1] = score;
    std::fill(gs.ReplayBuffer, gs.ReplayBuffer + kReplayBytes, input);
    SaveHiScoreAndReplay(1);
  }

  // What `save` says on stderr. With a size limit it runs in a child whose
  // files cannot grow past that many bytes: a write beyond fails (EFBIG) as
  // it would on a full disk, which no test can arrange for real.
  static std::string SaidBy(const std::function<void()>& save, rlim_t sizeLimit = 0) {
    WaitForSaves();
    if (sizeLimit == 0) {
      testing::internal::CaptureStderr();
      save();
      WaitForSaves();
      return testing::internal::GetCapturedStderr();
    }
    int ends[2];
    if (pipe(ends) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
      dup2(ends[1], STDERR_FILENO);
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{sizeLimit, sizeLimit};
      setrlimit(RLIMIT_FSIZE, &limit);
      save();
      WaitForSaves();
      _exit(0);
    }
    close(ends[1]);
    std::string said;
    char buffer[256];
    ssize_t n;
    while ((n = read(ends[0], buffer, sizeof buffer)) > 0)
      said.append(buffer, static_cast<size_t>(n));
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? said : "the child failed";
  }
};

TEST_F(SavedFilesTest, NoFilesLeaveZeros) {
  LoadScores();
  for (int d = 0; d < kDifficultyCount; d++) {
    EXPECT_EQ(gs.hiScore[d], 0);
    EXPECT_EQ(gs.reachedStage[d], 0);
  }
}

TEST_F(SavedFilesTest, NumbersAreReadLikeTheStreamReadsThem) {
  struct Case {
    std::string content;
    int hiScore;
  };
  const Case cases[] = {
      {"123450\n", 123450}, {"  \r\n\t 77\r\n", 77}, {"", 0},     {"abc", 0},
      {"x12", 0},           {"42junk", 42},          {"-5\n", 0}, {"-2147483648\n", 0},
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

// Every way a save can fail says once, on stderr, which file and why, and
// leaves the folder as it was. Tests may run as root, where permissions do
// not stop writes, so each failure comes from the file system's shape or
// from a limit on file size, which cuts a write short as a full disk does.
TEST_F(SavedFilesTest, AFailedSaveSaysWhichFileAndWhy) {
  struct Case {
    const char* name;
    std::function<bool()> arrange;
    std::string folder;
    rlim_t sizeLimit;  // 0: none
    const char* line;
  };
  const Case cases[] = {
      {"folder under a file", [] { return static_cast<bool>(std::ofstream("blocker") << "x"); },
       "blocker/saves", 0, "morvane: could not save blocker/saves/start2.dat: Not a directory\n"},
      {"full disk", [] { return static_cast<bool>(std::ofstream("start2.dat") << "4\n"); }, "", 1,
       "morvane: could not save start2.dat: File too large\n"},
      {"name taken by a folder",
       [] {
         return mkdir("start2.dat", 0700) == 0 &&
                static_cast<bool>(std::ofstream("start2.dat/keep") << "x");
       },
       "", 0, "morvane: could not save start2.dat: Is a directory\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearFolder();
    ASSERT_TRUE(c.arrange());
    SetSaveFolder(c.folder);
    const Listing before = ListFolder();
    gs.reachedStage[2] = 9;
    EXPECT_EQ(SaidBy([] { SaveReachedStage(2); }, c.sizeLimit), c.line);
    EXPECT_EQ(gs.reachedStage[2], 9);
    EXPECT_EQ(ListFolder(), before);
  }
}

// A new record whose files cannot both be written or both replace the old
// ones leaves the old score and its replay as they were, and nothing else.
TEST_F(SavedFilesTest, AFailedNewRecordLeavesTheOldPairWhole) {
  struct Case {
    const char* name;
    std::function<bool()> arrange;
    rlim_t sizeLimit;  // 0: none
    const char* line;
  };
  const Case cases[] = {
      {"folder at the replay's name",
       [] { return std::remove("replay1.dat") == 0 && mkdir("replay1.dat", 0700) == 0; }, 0,
       "morvane: could not save replay1.dat: Is a directory\n"},
      // The replay could be renamed, but then the pair would part.
      {"folder at the score's name",
       [] { return std::remove("score1.dat") == 0 && mkdir("score1.dat", 0700) == 0; }, 0,
       "morvane: could not save score1.dat: Is a directory\n"},
      {"disk full part way through the replay", [] { return true; }, 1000,
       "morvane: could not save replay1.dat: File too large\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearFolder();
    SaveRecord(500, 0x11);
    WaitForSaves();
    ASSERT_TRUE(c.arrange());
    const Listing before = ListFolder();
    EXPECT_EQ(SaidBy([] { SaveRecord(900, 0x22); }, c.sizeLimit), c.line);
    EXPECT_EQ(ListFolder(), before);
    if (!c.sizeLimit) {
      EXPECT_EQ(gs.hiScore[1], 900);  // memory keeps the new value
    }
  }
}

// Whatever lies at a temporary's name and is not our own leftover stays as
// it is, a link's target too, and the save fails; nothing is written through
// a link, nor made where a dangling one points.
TEST_F(SavedFilesTest, SomethingAtATemporaryNameIsLeftAlone) {
  struct Save {
    const char* temporary;
    std::function<void()> save;
    const char* file;
  };
  const Save saves[] = {
      {"start1.dat.tmp", [] { SaveReachedStage(1); }, "start1.dat"},
      {"replay1.dat.tmp", [] { SaveRecord(900, 0x22); }, "replay1.dat"},
      {"score1.dat.tmp", [] { SaveRecord(900, 0x22); }, "score1.dat"},
  };
  struct Planted {
    const char* name;
    std::function<bool(const char*)> plant;
    const char* kind;
  };
  const Planted planted[] = {
      {"link to a file", [](const char* at) { return symlink("elsewhere", at) == 0; },
       "a symbolic link"},
      {"dangling link", [](const char* at) { return symlink("made-through-link", at) == 0; },
       "a symbolic link"},
      {"folder", [](const char* at) { return mkdir(at, 0700) == 0; }, "a directory"},
      // Only root can give a file away; elsewhere the row is left out.
      {"another user's file",
       [](const char* at) {
         return static_cast<bool>(std::ofstream(at) << "x") && chown(at, 65534, 65534) == 0;
       },
       "a regular file of another user"},
  };
  for (const Save& s : saves) {
    for (const Planted& p : planted) {
      SCOPED_TRACE(std::string(s.temporary) + ", " + p.name);
      ClearFolder();
      SaveRecord(500, 0x11);
      gs.reachedStage[1] = 4;
      SaveReachedStage(1);
      Write("elsewhere", "keep\n");
      WaitForSaves();
      if (!p.plant(s.temporary)) continue;
      const Listing before = ListFolder();
      gs.reachedStage[1] = 9;
      EXPECT_EQ(SaidBy(s.save), std::string("morvane: could not save ") + s.file + ": " +
                                    s.temporary + " is in the way: " + p.kind + "\n");
      EXPECT_EQ(ListFolder(), before);
    }
  }
}

// A save cut short by a crash leaves its temporary behind; the next save
// makes way for it and completes.
TEST_F(SavedFilesTest, OurOwnLeftoverTemporariesGiveWay) {
  for (const char* leftover : {"start1.dat.tmp", "replay1.dat.tmp", "score1.dat.tmp"})
    Write(leftover, "half");
  gs.reachedStage[1] = 9;
  EXPECT_EQ(SaidBy([] {
              SaveReachedStage(1);
              SaveRecord(900, 0x22);
            }),
            "");
  EXPECT_EQ(Read("start1.dat"), "9\n");
  EXPECT_EQ(Read("score1.dat"), "900\n");
  EXPECT_EQ(Read("replay1.dat"), std::string(kReplayBytes, '\x22'));
  for (const char* leftover : {"start1.dat.tmp", "replay1.dat.tmp", "score1.dat.tmp"})
    EXPECT_FALSE(Exists(leftover)) << leftover;
}

// A saved file that is a link is read through to a regular file; a save then
// puts a file of its own in the link's place and leaves the target alone.
TEST_F(SavedFilesTest, ALinkIsReadThroughAndReplacedNotWrittenThrough) {
  Write("elsewhere", "3\n");
  ASSERT_EQ(symlink("elsewhere", "start1.dat"), 0);
  LoadScores();
  EXPECT_EQ(gs.reachedStage[1], 3);
  gs.reachedStage[1] = 9;
  SaveReachedStage(1);
  WaitForSaves();
  struct stat st;
  ASSERT_EQ(lstat("start1.dat", &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(Read("start1.dat"), "9\n");
  EXPECT_EQ(Read("elsewhere"), "3\n");
}

// Anything but a regular file in a saved file's place reads as missing, says
// so once, and never holds the game up: a FIFO would wait for a writer.
TEST_F(SavedFilesTest, OnlyRegularFilesAreReadAndNoneIsWaitedFor) {
  struct Reader {
    const char* file;
    std::function<void()> read;
    std::function<bool()> untouched;
  };
  const Reader readers[] = {
      {"score2.dat", LoadScores, [] { return gs.hiScore[2] == 0; }},
      {"start2.dat", LoadScores, [] { return gs.reachedStage[2] == 0; }},
      {"replay2.dat", [] { LoadReplay(2); },
       [] {
         return std::count(gs.ReplayBuffer, gs.ReplayBuffer + kReplayBytes, 0x55) == kReplayBytes;
       }},
  };
  for (const OddFile& odd : OddFiles()) {
    for (const Reader& r : readers) {
      SCOPED_TRACE(std::string(r.file) + ": " + odd.kind);
      ClearFolder();
      if (!odd.make(r.file)) continue;
      gs = GameState();
      std::fill(gs.ReplayBuffer, gs.ReplayBuffer + kReplayBytes, 0x55);
      testing::internal::CaptureStderr();
      const bool finished = FinishesWithin(kNoHangLimit, r.read);
      const std::string said = testing::internal::GetCapturedStderr();
      ASSERT_TRUE(finished) << "the read is still waiting";
      EXPECT_EQ(said, std::string("morvane: could not read ") + r.file + ": " + odd.why + "\n");
      EXPECT_TRUE(r.untouched());
    }
  }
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

// Any one file of any slot counts, whatever it holds; other names, or the
// same names in another folder, do not.
TEST_F(SavedFilesTest, AnySavedFilesSeesEachOfTheTwelveFiles) {
  ASSERT_EQ(mkdir("saves", 0700), 0);
  SetSaveFolder("saves/");
  Write("score1.dat", "5\n");  // beside the save folder, not in it
  Write("saves/score.dat", "5\n");
  Write("saves/score4.dat", "5\n");
  Write("saves/notes.txt", "");
  EXPECT_FALSE(AnySavedFiles());
  for (const char* stem : {"score", "start", "replay"})
    for (int d = 0; d < kDifficultyCount; d++) {
      const std::string name = "saves/" + std::string(stem) + std::to_string(d) + ".dat";
      Write(name, "");
      EXPECT_TRUE(AnySavedFiles()) << name;
      std::remove(name.c_str());
    }
  ASSERT_EQ(symlink("nowhere", "saves/start2.dat"), 0);  // a dangling link is there too
  EXPECT_TRUE(AnySavedFiles());
  Write("score0.dat", "55\n");
  KeepNoSaves();
  EXPECT_FALSE(AnySavedFiles());
}

}  // namespace
