#include <grp.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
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

#include "finishes_within.h"
#include "frame/replay.h"
#include "odd_files.h"
#include "saves/save_folder.h"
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
  // A whole replay of one repeated byte.
  static std::vector<unsigned char> Repeated(unsigned char input) {
    return std::vector<unsigned char>(kReplayBytes, input);
  }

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
    PutReplay(Repeated(input));
    SaveHiScoreAndReplay(1);
  }

  // Arranges a child process before it saves; false when it cannot.
  using ChildSetup = std::function<bool()>;
  static constexpr char kNotArranged[] = "the child could not arrange its state";

  // The child's files cannot grow past this many bytes: a write beyond fails
  // (EFBIG) as it would on a full disk, which no test can arrange for real.
  static ChildSetup FileSizeLimit(rlim_t bytes) {
    return [bytes] {
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit limit{bytes, bytes};
      return setrlimit(RLIMIT_FSIZE, &limit) == 0;
    };
  }
  // The child plays as an ordinary user, whom permissions bind as they do
  // not bind root.
  static constexpr uid_t kPlayer = 65534, kOtherUser = 65533;
  static ChildSetup AsThePlayer() {
    return
        [] { return setgroups(0, nullptr) == 0 && setgid(kPlayer) == 0 && setuid(kPlayer) == 0; };
  }
  // In the child's own mount table `name` becomes a mount point, which
  // nothing can be renamed onto (EBUSY); the test's folder stays as it was.
  static ChildSetup MountedOnItself(const char* name) {
    return [name] {
      return unshare(CLONE_NEWNS) == 0 &&
             mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
             mount(name, name, nullptr, MS_BIND, nullptr) == 0;
    };
  }

  // What `save` says on stderr; with a setup, in a child process so
  // arranged, kNotArranged when it could not be.
  static std::string SaidBy(const std::function<void()>& save,
                            const ChildSetup& inChild = nullptr) {
    WaitForSaves();
    if (!inChild) {
      testing::internal::CaptureStderr();
      save();
      WaitForSaves();
      return testing::internal::GetCapturedStderr();
    }
    constexpr int kCannotArrange = 3;
    int ends[2];
    if (pipe(ends) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
      dup2(ends[1], STDERR_FILENO);
      if (!inChild()) _exit(kCannotArrange);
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
    if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotArrange) return kNotArranged;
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
  std::vector<unsigned char> replay(kReplayBytes);
  for (int i = 0; i < kReplayBytes; i++) replay[i] = static_cast<unsigned char>(i * 7);
  PutReplay(replay);
  SaveHiScoreAndReplay(0);
  SaveReachedStage(0);
  EXPECT_EQ(Read("score0.dat"), "987654\n");
  EXPECT_EQ(Read("start0.dat"), "6\n");
  EXPECT_EQ(Read("replay0.dat").size(), static_cast<size_t>(kReplayBytes));
  for (const char* other : {"score1.dat", "replay1.dat", "start1.dat"})
    EXPECT_FALSE(std::ifstream(other).good()) << other;

  gs = GameState();
  ClearReplay();
  LoadScores();
  LoadReplay(0);
  EXPECT_EQ(gs.hiScore[0], 987654);
  EXPECT_EQ(gs.reachedStage[0], 6);
  EXPECT_TRUE(ReplayFileBytes() == replay);
}

TEST_F(SavedFilesTest, ShortOrMissingReplayKeepsTheRestOfTheBuffer) {
  PutReplay(Repeated(0x55));
  Write("replay3.dat", std::string("\x01\x02\x03", 3));
  LoadReplay(3);
  std::vector<unsigned char> expected = Repeated(0x55);
  expected[0] = 1;
  expected[1] = 2;
  expected[2] = 3;
  EXPECT_TRUE(ReplayFileBytes() == expected);
  LoadReplay(2);  // no file at all
  EXPECT_TRUE(ReplayFileBytes() == expected);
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
    ChildSetup inChild;
    const char* line;
  };
  const Case cases[] = {
      {"folder under a file", [] { return static_cast<bool>(std::ofstream("blocker") << "x"); },
       "blocker/saves", nullptr,
       "morvane: could not save blocker/saves/start2.dat: Not a directory\n"},
      {"full disk", [] { return static_cast<bool>(std::ofstream("start2.dat") << "4\n"); }, "",
       FileSizeLimit(1), "morvane: could not save start2.dat: File too large\n"},
      {"name taken by a folder",
       [] {
         return mkdir("start2.dat", 0700) == 0 &&
                static_cast<bool>(std::ofstream("start2.dat/keep") << "x");
       },
       "", nullptr, "morvane: could not save start2.dat: Is a directory\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearFolder();
    ASSERT_TRUE(c.arrange());
    SetSaveFolder(c.folder);
    const Listing before = ListFolder();
    gs.reachedStage[2] = 9;
    EXPECT_EQ(SaidBy([] { SaveReachedStage(2); }, c.inChild), c.line);
    EXPECT_EQ(gs.reachedStage[2], 9);
    EXPECT_EQ(ListFolder(), before);
  }
}

// A new record whose files cannot both be written or both replace the old
// ones leaves the old score and its replay as they were, and nothing else.
// The score's rename can fail after the replay's has been made: a shared
// sticky folder refuses it on another user's score (EPERM), a mount point
// at its name always (EBUSY); the old replay then goes back in place. Those
// rows need root to arrange (another user's file, a mount table of the
// child's own), and are left out elsewhere.
TEST_F(SavedFilesTest, AFailedNewRecordLeavesTheOldPairWhole) {
  struct Case {
    const char* name;
    std::function<bool()> arrange;
    ChildSetup inChild;
    const char* line;
    bool needsRoot;
  };
  const auto sharedFolder = [] {
    SetSaveFolder("shared/");
    return chmod(".", 0711) == 0 && mkdir("shared", 0777) == 0 && chmod("shared", 01777) == 0 &&
           std::rename("score1.dat", "shared/score1.dat") == 0 &&
           std::rename("replay1.dat", "shared/replay1.dat") == 0 &&
           chown("shared/replay1.dat", kPlayer, kPlayer) == 0 &&
           chown("shared/score1.dat", kOtherUser, kOtherUser) == 0;
  };
  const Case cases[] = {
      {"folder at the replay's name",
       [] { return std::remove("replay1.dat") == 0 && mkdir("replay1.dat", 0700) == 0; }, nullptr,
       "morvane: could not save replay1.dat: Is a directory\n", false},
      // The replay could be renamed, but then the pair would part.
      {"folder at the score's name",
       [] { return std::remove("score1.dat") == 0 && mkdir("score1.dat", 0700) == 0; }, nullptr,
       "morvane: could not save score1.dat: Is a directory\n", false},
      {"disk full part way through the replay", [] { return true; }, FileSizeLimit(1000),
       "morvane: could not save replay1.dat: File too large\n", false},
      {"another user's score in a shared sticky folder", sharedFolder, AsThePlayer(),
       "morvane: could not save shared/score1.dat: Operation not permitted\n", true},
      {"a mount point at the score's name", [] { return true; }, MountedOnItself("score1.dat"),
       "morvane: could not save score1.dat: Device or resource busy\n", true},
      // The new replay goes again: there was none.
      {"a mount point at the score's name, no replay before",
       [] { return std::remove("replay1.dat") == 0; }, MountedOnItself("score1.dat"),
       "morvane: could not save score1.dat: Device or resource busy\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearFolder();
    SaveRecord(500, 0x11);
    WaitForSaves();
    if (c.needsRoot && geteuid() != 0) continue;
    ASSERT_TRUE(c.arrange());
    const Listing before = ListFolder();
    const std::string said = SaidBy([] { SaveRecord(900, 0x22); }, c.inChild);
    if (c.needsRoot && said == kNotArranged) {
      std::printf("left out, the child could not be arranged: %s\n", c.name);
      continue;
    }
    EXPECT_EQ(said, c.line);
    EXPECT_EQ(ListFolder(), before);
    if (!c.inChild) {
      EXPECT_EQ(gs.hiScore[1], 900);  // memory keeps the new value
    }
  }
}

// A crash part way through a new record leaves the files as that step left
// them. The next start settles them into a whole pair: the old one until the
// new score was in place, the new one after; with no old replay to keep, the
// new replay stays beside the old score. The next record then completes and
// leaves nothing behind.
TEST_F(SavedFilesTest, ARecordCutShortByACrashIsSettledIntoAWholePair) {
  const std::string oldReplay(kReplayBytes, '\x11'), newReplay(kReplayBytes, '\x22');
  struct Case {
    const char* step;
    std::map<std::string, std::string> files;
    int32_t score;
    const std::string& replay;
  };
  const Case cases[] = {
      {"both temporaries written",
       {{"score1.dat", "500\n"},
        {"replay1.dat", oldReplay},
        {"score1.dat.tmp", "900\n"},
        {"replay1.dat.tmp", newReplay}},
       500,
       oldReplay},
      {"the old replay set aside",
       {{"score1.dat", "500\n"},
        {"replay1.dat.old", oldReplay},
        {"score1.dat.tmp", "900\n"},
        {"replay1.dat.tmp", newReplay}},
       500,
       oldReplay},
      {"the new replay in place",
       {{"score1.dat", "500\n"},
        {"replay1.dat", newReplay},
        {"replay1.dat.old", oldReplay},
        {"score1.dat.tmp", "900\n"}},
       500,
       oldReplay},
      {"the new score in place",
       {{"score1.dat", "900\n"}, {"replay1.dat", newReplay}, {"replay1.dat.old", oldReplay}},
       900,
       newReplay},
      {"the new replay in place, none before",
       {{"score1.dat", "500\n"}, {"replay1.dat", newReplay}, {"score1.dat.tmp", "900\n"}},
       500,
       newReplay},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    ClearFolder();
    for (const auto& [name, bytes] : c.files) Write(name, bytes);
    gs = GameState();
    LoadScores();
    EXPECT_EQ(gs.hiScore[1], c.score);
    EXPECT_EQ(Read("replay1.dat"), c.replay);
    EXPECT_FALSE(Exists("replay1.dat.old"));

    EXPECT_EQ(SaidBy([] { SaveRecord(1000, 0x33); }), "");
    const Listing whole = {{"./score1.dat", "1000\n"},
                           {"./replay1.dat", Summary(std::string(kReplayBytes, '\x33'))}};
    EXPECT_EQ(ListFolder(), whole);
  }
}

// A folder at the second name was never a replay: it is left alone, and a
// record cannot be saved while it stands there.
TEST_F(SavedFilesTest, AFolderAtTheKeptReplaysNameIsLeftAlone) {
  SaveRecord(500, 0x11);
  ASSERT_EQ(mkdir("replay1.dat.old", 0700), 0);
  LoadScores();
  const Listing before = ListFolder();
  EXPECT_EQ(SaidBy([] { SaveRecord(900, 0x22); }),
            "morvane: could not save replay1.dat: replay1.dat.old is in the way: a directory\n");
  EXPECT_EQ(ListFolder(), before);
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
      {"replay2.dat", [] { LoadReplay(2); }, [] { return ReplayFileBytes() == Repeated(0x55); }},
  };
  for (const OddFile& odd : OddFiles()) {
    for (const Reader& r : readers) {
      SCOPED_TRACE(std::string(r.file) + ": " + odd.kind);
      ClearFolder();
      if (!odd.make(r.file)) continue;
      gs = GameState();
      PutReplay(Repeated(0x55));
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
