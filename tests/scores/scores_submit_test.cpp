// morvane-submit sends a saved record to the real server: the record's
// replay, played to learn its length, arrives as a run file with the name.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "common/golden_table.h"
#include "run_files.h"
#include "scores_fixture.h"

namespace {

class SubmitToolTest : public ScoresTest {};

INSTANTIATE_TEST_SUITE_P(Sqlite, SubmitToolTest, testing::Values(Backend::kSqlite), BackendName);

int RunSubmit(const std::string& arguments) {
  const int status =
      std::system((std::string(MORVANE_SUBMIT) + " " + arguments + " > /dev/null").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_P(SubmitToolTest, TheSavedRecordOfADifficultyArrivesVerified) {
  const auto server = Start();
  const std::string saves = folder_.Path() + "/saves";
  std::filesystem::create_directories(saves);
  // The golden EASY run kept as the game keeps a record: replay0.dat.
  std::filesystem::copy_file(std::string(MORVANE_GOLDEN_DIR) + "/normal-easy.replay",
                             saves + "/replay0.dat");
  const std::string url = "http://127.0.0.1:" + std::to_string(server->Port());
  EXPECT_EQ(RunSubmit("--server " + url + " --difficulty 0 --name 'Ann \x07' --save-dir " + saves),
            0);
  // No record of NORMAL was kept: nothing to send.
  EXPECT_EQ(RunSubmit("--server " + url + " --difficulty 1 --save-dir " + saves), 1);

  const auto board = server->Client()->Get("/api/runs?difficulty=0");
  ASSERT_TRUE(board);
  const nlohmann::json runs = JsonOf(board)["runs"];
  ASSERT_EQ(runs.size(), 1u);
  for (const GoldenRunFile& golden : GoldenRunFiles(""))
    if (golden.row.file == "normal-easy.replay") {
      EXPECT_EQ(runs[0]["score"], golden.row.outcome.score);
      EXPECT_EQ(runs[0]["frames"], golden.row.outcome.frames);
    }
  EXPECT_EQ(runs[0]["name"], "Ann");
  EXPECT_EQ(server->Client()->Get("/api/runs?difficulty=1")->body.find("\"id\""),
            std::string::npos);
}

}  // namespace
