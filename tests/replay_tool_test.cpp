#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/golden_table.h"
#include "finishes_within.h"
#include "odd_files.h"
#include "temp_dir.h"

// The replay runner from the command line: it must read any file as the game
// reads a replay, never crash on one, and verify the golden table.
namespace {

const std::string kTool = MORVANE_REPLAY_TOOL;
const std::string kGolden = MORVANE_GOLDEN_DIR;
constexpr size_t kReplaySize = 216000;

struct Ran {
  int status = -1;
  std::string out;  // stdout only; the speed line goes to stderr
};

// `errors`, when given, names a file for the tool's stderr. A tool still
// running after `seconds` (0: no limit) is stopped and ends with status 124.
Ran RunTool(const std::string& arguments, const std::string& errors = "/dev/null",
            int seconds = 0) {
  Ran ran;
  const std::string limit = seconds ? "timeout " + std::to_string(seconds) + " " : "";
  FILE* p = popen((limit + kTool + " " + arguments + " 2>" + errors).c_str(), "r");
  if (!p) return ran;
  char buffer[4096];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, p)) > 0) ran.out.append(buffer, n);
  const int status = pclose(p);
  ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return ran;
}

// Files are written into the test's own folder, where the tool runs too.
class ReplayToolTest : public TempDirTest {
 protected:
  static std::string Golden(const std::string& name) { return ReadFile(kGolden + "/" + name); }
  static std::string Written(const std::string& name, const std::string& bytes) {
    WriteFile(name, bytes);
    return name;
  }
};

// Each pair must replay alike: the game reads at most a whole buffer, and a
// short or empty file leaves the rest of the buffer zero.
TEST_F(ReplayToolTest, AnyFileIsReadAsTheGameReadsAReplay) {
  const std::string golden = Golden("normal-easy.replay");
  ASSERT_EQ(golden.size(), kReplaySize);

  const std::string longer = golden + std::string(50000, '\x7f');
  const std::string head = golden.substr(0, 3000);
  std::string headPadded = head;
  headPadded.resize(kReplaySize, 0);
  // Not a replay at all, and a byte short: every byte is some pad input all
  // the same, and the missing last one reads as 0.
  std::string foreignPadded;
  for (int i = 0; foreignPadded.size() < kReplaySize; i++)
    foreignPadded += static_cast<char>(i * 37);
  const std::string foreign = foreignPadded.substr(0, kReplaySize - 1);
  foreignPadded.back() = 0;

  struct Pair {
    const char* name;
    std::string file, sameAs;
  } pairs[] = {
      {"a file longer than the buffer", longer, golden},
      {"a short file", head, headPadded},
      {"an empty file", "", std::string(kReplaySize, 0)},
      {"a foreign file a byte short", foreign, foreignPadded},
  };
  for (const Pair& p : pairs) {
    SCOPED_TRACE(p.name);
    const Ran a = RunTool(Written("a", p.file) + " --difficulty 0");
    const Ran b = RunTool(Written("b", p.sameAs) + " --difficulty 0");
    EXPECT_EQ(a.status, 0);
    EXPECT_NE(a.out.find("\nhash "), std::string::npos) << a.out;
    EXPECT_EQ(a.out, b.out);
  }
}

TEST_F(ReplayToolTest, AMissingFileOrBadArgumentsEndWithStatus2) {
  const std::string golden = kGolden + "/normal-easy.replay";
  for (const std::string& arguments :
       {std::string("none.replay --difficulty 1"), golden, golden + " --difficulty 4",
        golden + " --difficulty 1 --stage-select 14 --lank 0",
        golden + " --difficulty 1 --fast-forward 9-3"}) {
    SCOPED_TRACE(arguments);
    const Ran r = RunTool(arguments);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
  }
}

// A file that is not a regular file is refused at once, with what it is;
// a FIFO would otherwise hold the tool until a writer came.
TEST_F(ReplayToolTest, AnythingButARegularFileIsRefusedAtOnceWithTheReason) {
  std::vector<OddFile> cases = OddFiles();
  cases.push_back(
      {"missing file", [](const std::string&) { return true; }, "No such file or directory"});
  for (const OddFile& odd : cases) {
    SCOPED_TRACE(odd.kind);
    std::filesystem::remove_all("odd");
    std::filesystem::remove_all("odd-elsewhere");
    if (!odd.make("odd")) continue;
    const Ran r = RunTool("odd --difficulty 1", "errors", kNoHangLimit.count());
    EXPECT_EQ(r.status, 2) << "124: the tool was still waiting";
    EXPECT_EQ(r.out, "");
    const std::string errors = ReadFile("errors");
    EXPECT_EQ(errors.substr(0, errors.find('\n') + 1),
              std::string("morvane-replay: cannot open odd: ") + odd.why + "\n");
  }
}

// The tool's own verdict on the golden table, and on a table with one wrong
// score.
TEST_F(ReplayToolTest, CheckVerifiesEveryGoldenRowAndNamesAWrongOne) {
  std::vector<GoldenRow> rows;
  std::string error;
  ASSERT_TRUE(ReadTable(kGolden + "/golden.txt", rows, error)) << error;
  ASSERT_FALSE(rows.empty());

  const Ran good = RunTool("--check '" + kGolden + "/golden.txt'");
  EXPECT_EQ(good.status, 0) << good.out;
  for (const GoldenRow& row : rows)
    EXPECT_NE(good.out.find("ok " + row.file + "\n"), std::string::npos) << good.out;

  // A copy of the table beside copies of the replays, the first row's score off by one.
  std::string table;
  for (size_t i = 0; i < rows.size(); i++) {
    WriteFile(rows[i].file, Golden(rows[i].file));
    GoldenRow row = rows[i];
    if (i == 0) row.outcome.score += 1;
    table += FormatRow(row) + "\n";
  }
  const Ran bad = RunTool("--check " + Written("golden.txt", table));
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.out.find("MISMATCH " + rows[0].file), std::string::npos) << bad.out;
  for (size_t i = 1; i < rows.size(); i++)
    EXPECT_NE(bad.out.find("ok " + rows[i].file + "\n"), std::string::npos) << bad.out;
}

}  // namespace
