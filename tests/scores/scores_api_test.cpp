// The score server's API against the real server process on loopback, on
// SQLite and on a real PostgreSQL.
#include <gtest/gtest.h>

#include <functional>

#include "common/replay_run.h"
#include "frame/run_file.h"
#include "run_files.h"
#include "scores_fixture.h"
#include "world/game_state.h"

namespace {

class ScoresApiTest : public ScoresTest {};

// Runs every test once per backend, with BackendName giving each instance its suffix.
INSTANTIATE_TEST_SUITE_P(Backends, ScoresApiTest,
                         testing::Values(Backend::kSqlite, Backend::kPostgres), BackendName);

// The figures the server keeps are its own play's: every golden run, sent
// as a run file, is kept with its golden row's figures.
TEST_P(ScoresApiTest, EveryGoldenRunIsKeptWithItsGoldenFigures) {
  // Passes --rate and --burst, which most tests leave out, because this test posts every golden
  // row in quick succession.
  const auto server = Start({"--rate", "1000", "--burst", "100"});
  auto client = server->Client();
  for (const GoldenRunFile& golden : GoldenRunFiles("golden")) {
    SCOPED_TRACE(golden.row.file);
    const auto posted = PostRun(*client, golden.file);
    ASSERT_TRUE(posted);
    ASSERT_EQ(posted->status, 201) << posted->body;
    const nlohmann::json run = JsonOf(posted);
    const ReplayOutcome& row = golden.row.outcome;
    EXPECT_EQ(run["frames"], row.frames);
    EXPECT_EQ(run["stage"], row.stage);
    EXPECT_EQ(run["score"], row.score);
    EXPECT_EQ(run["hash"], HashText(row.hash));
    // Maps the golden row's result to the server's word: completed, game over, or abandoned for
    // anything else.
    EXPECT_EQ(run["result"], row.runResult == kRunCompleted  ? "completed"
                             : row.runResult == kRunGameOver ? "game over"
                                                             : "abandoned");
    EXPECT_EQ(run["difficulty"], golden.row.setup.difficulty);
    EXPECT_EQ(run["mode"], golden.row.setup.stageSelect ? kRunStageSelect : kRunFromStart);
    EXPECT_EQ(run["verified"], true);
    EXPECT_EQ(run["duplicate"], false);
  }
}

// Each route gives back what was sent: the run, its file byte for byte, its
// place on its board, and the page.
TEST_P(ScoresApiTest, EachRouteAnswersWithWhatWasKept) {
  const auto server = Start();
  auto client = server->Client();
  // The 9000-frame cut scores above the 3000-frame one, which the ranking checks rely on; the high
  // run's name holds markup, and its echo shows names are kept as sent.
  const std::vector<unsigned char> low = CutRun(3000, "low"), high = CutRun(9000, "<b>high</b>");
  const auto first = PostRun(*client, low);
  const auto second = PostRun(*client, high);
  ASSERT_TRUE(first && second);
  ASSERT_EQ(first->status, 201) << first->body;
  ASSERT_EQ(second->status, 201) << second->body;
  const nlohmann::json lowRun = JsonOf(first), highRun = JsonOf(second);
  ASSERT_LT(lowRun["score"].get<int>(), highRun["score"].get<int>());
  EXPECT_EQ(highRun["name"], "<b>high</b>");

  const auto one = client->Get("/api/runs/" + std::to_string(lowRun["id"].get<int64_t>()));
  ASSERT_TRUE(one);
  EXPECT_EQ(one->status, 200);
  // The run read back by id equals the post's answer less its duplicate flag, which the read by id
  // does not carry.
  nlohmann::json expected = lowRun;
  expected.erase("duplicate");
  EXPECT_EQ(JsonOf(one), expected);

  // The run's file field is a path on the same server, and the bytes served there match the posted
  // file exactly.
  const auto file = client->Get(lowRun["file"].get<std::string>());
  ASSERT_TRUE(file);
  EXPECT_EQ(file->status, 200);
  EXPECT_EQ(file->get_header_value("Content-Type"), "application/octet-stream");
  EXPECT_EQ(file->body, Text(low));

  // CutRun sets INSANE, which the board takes as difficulty 3, and both cuts are from-start runs
  // on mode 0; the higher score comes first with rank 1.
  const auto board = client->Get("/api/runs?difficulty=3&mode=0&limit=10");
  ASSERT_TRUE(board);
  const nlohmann::json runs = JsonOf(board)["runs"];
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0]["id"], highRun["id"]);
  EXPECT_EQ(runs[0]["rank"], 1);
  EXPECT_EQ(runs[1]["id"], lowRun["id"]);
  EXPECT_EQ(runs[1]["rank"], 2);
  // Without a mode, limit 1 still caps the answer at one run of the two.
  const auto limited = client->Get("/api/runs?difficulty=3&limit=1");
  ASSERT_TRUE(limited);
  EXPECT_EQ(JsonOf(limited)["runs"].size(), 1u);
  // Another difficulty, or the stage-select mode, sees neither run.
  for (const char* other : {"/api/runs?difficulty=0", "/api/runs?difficulty=3&mode=1"}) {
    const auto empty = client->Get(other);
    ASSERT_TRUE(empty);
    EXPECT_EQ(JsonOf(empty)["runs"].size(), 0u) << other;
  }

  const auto page = client->Get("/");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
  EXPECT_NE(page->body.find("<title>MORVANE scores</title>"), std::string::npos);
  // The page must limit its sources to its own origin, and its script fills in text through
  // textContent, which does not parse markup such as the high run's name.
  EXPECT_NE(page->get_header_value("Content-Security-Policy").find("default-src 'self'"),
            std::string::npos);
  const auto script = client->Get("/board.js");
  ASSERT_TRUE(script);
  EXPECT_EQ(script->status, 200);
  EXPECT_NE(script->body.find("textContent"), std::string::npos);
}

// The same run is kept once, by its content: sent again, or sent under
// another name, it is the first one's.
TEST_P(ScoresApiTest, TheSameRunIsKeptOnceUnderItsFirstName) {
  const auto server = Start();
  auto client = server->Client();
  // The same 2500 frames under any name make the same content, so the name is not part of what
  // makes a run the same.
  const auto first = PostRun(*client, CutRun(2500, "first"));
  ASSERT_TRUE(first);
  ASSERT_EQ(first->status, 201) << first->body;
  const int64_t id = JsonOf(first)["id"];
  for (const char* name : {"first", "thief"}) {
    SCOPED_TRACE(name);
    const auto again = PostRun(*client, CutRun(2500, name));
    ASSERT_TRUE(again);
    // A repeat answers 200 instead of 201 and returns the first run's id and name, even when sent
    // as thief.
    EXPECT_EQ(again->status, 200) << again->body;
    const nlohmann::json run = JsonOf(again);
    EXPECT_EQ(run["id"], id);
    EXPECT_EQ(run["name"], "first");
    EXPECT_EQ(run["duplicate"], true);
  }
  const auto board = client->Get("/api/runs?difficulty=3");
  ASSERT_TRUE(board);
  EXPECT_EQ(JsonOf(board)["runs"].size(), 1u);
}

// Anything that is not a playable run gets its reason and nothing is kept.
TEST_P(ScoresApiTest, BadInputIsRefusedWithItsReasonAndNothingKept) {
  const auto server = Start({"--rate", "1000", "--burst", "100"});
  auto client = server->Client();
  const std::vector<unsigned char> good = CutRun(1200, "ok");
  // The scripted NORMAL golden run ends in a game over on its last frame:
  // more frames after it claim a run that never went on.
  std::vector<unsigned char> longer;
  // Only scripted-normal.replay is taken; the 600 zero bytes appended are frames after its final
  // game over.
  for (const GoldenRunFile& golden : GoldenRunFiles("liar"))
    if (golden.row.file == "scripted-normal.replay") {
      RunFile run;
      std::string why;
      ASSERT_TRUE(ParseRunFile(golden.file, run, why)) << why;
      run.input.resize(run.input.size() + 600, 0);
      longer = RunFileBytes(run);
    }
  ASSERT_FALSE(longer.empty());
  // The name's bytes start after the header and its length byte.
  const size_t nameAt = kRunHeaderBytes + kRunNameLengthBytes;
  // Rebuilds the good file under another name: the header, a new length byte, the new name, then
  // everything after the two bytes of the name ok.
  const auto withName = [&](const std::string& name) {
    std::vector<unsigned char> bytes(good.begin(), good.begin() + kRunHeaderBytes);
    bytes.push_back(static_cast<unsigned char>(name.size()));
    bytes.insert(bytes.end(), name.begin(), name.end());
    bytes.insert(bytes.end(), good.begin() + static_cast<std::ptrdiff_t>(nameAt + 2), good.end());
    return bytes;
  };
  std::vector<unsigned char> random(5000);
  // A fixed seed gives the same 5000 bytes on every run; each byte is bits 16 to 23 of the next
  // linear congruential value.
  uint32_t seed = 12345;
  for (unsigned char& b : random)
    b = static_cast<unsigned char>((seed = seed * 1103515245 + 12345) >> 16);
  std::vector<unsigned char> newer = good, tooLong = good, cut = good;
  // Byte 8 set to 3 is reported as version 3, past the 1 to 2 this game reads.
  newer[8] = 3;
  // Dropping 100 bytes from the good file's 1200 one-byte frames gives the answer truncated: 1100
  // of 1200 frames.
  cut.resize(cut.size() - 100);
  // One frame more than the replay buffer holds, with every byte present:
  // refused from its header, before any play.
  tooLong[16] = (kRunFileMaxFrames + 1) & 0xFF;
  // The frame count sits in bytes 16 to 18, lowest byte first, so all three are rewritten.
  tooLong[17] = ((kRunFileMaxFrames + 1) >> 8) & 0xFF;
  tooLong[18] = ((kRunFileMaxFrames + 1) >> 16) & 0xFF;
  // Pads to the header, the length byte, the two name bytes and one byte per claimed frame, so the
  // body holds everything the header promises.
  tooLong.resize(nameAt + 2 + kRunFileMaxFrames + 1, 0);

  struct Case {
    const char* what;
    std::vector<unsigned char> body;
    int status;
    std::string why;
  };
  // Every case but the last is refused with 422 for its content; the oversized body gets 413 for
  // its size.
  const Case cases[] = {
      {"random bytes", random, 422, "not a run file"},
      {"empty", {}, 422, "not a run file"},
      {"truncated", cut, 422, "truncated: 1100 of 1200 frames"},
      {"a newer version", newer, 422, "version 3, this game reads versions 1 to 2"},
      {"a run longer than it lasted", longer, 422, "the run ended on frame"},
      {"longer than the replay buffer", tooLong, 422, "frame count outside 1 to 215967"},
      {"a control character in the name", withName("a\x1b[2Jb"), 422,
       "the name holds a control character"},
      {"a name that is not UTF-8", withName("caf\xE9"), 422, "the name is not valid UTF-8"},
      {"a name too long", withName(std::string(30, 'x')), 422,
       "the name is longer than 24 characters"},
      {"a body past the cap", std::vector<unsigned char>(kRunFileMaxBytes + 1, 'M'), 413,
       "a run file is at most"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto answer = PostRun(*client, c.body);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, c.status);
    const nlohmann::json body = JsonOf(answer);
    ASSERT_TRUE(body.is_object()) << answer->body;
    // rfind at position 0 is a prefix check, so an error may carry details after the expected
    // words, such as the frame number.
    EXPECT_EQ(body["error"].get<std::string>().rfind(c.why, 0), 0u) << body["error"];
  }

  // Bad query values answer 400; unknown or non-numeric ids, the file of an unknown run and a path
  // climbing out of the routes answer 404.
  const struct {
    const char* path;
    int status;
  } reads[] = {
      {"/api/runs?difficulty=4", 400},
      {"/api/runs?difficulty=x", 400},
      {"/api/runs?mode=2", 400},
      {"/api/runs?limit=0", 400},
      {"/api/runs?limit=101", 400},
      {"/api/runs/999", 404},
      {"/api/runs/999/file", 404},
      {"/api/runs/abc", 404},
      {"/api/runs/1/../../etc/passwd", 404},
  };
  for (const auto& r : reads) {
    const auto answer = client->Get(r.path);
    ASSERT_TRUE(answer) << r.path;
    EXPECT_EQ(answer->status, r.status) << r.path;
  }
  // Every board, for each difficulty and both modes, is still empty, so none of the refused posts
  // was kept.
  for (int32_t d = 0; d < kDifficultyCount; d++)
    for (const int mode : {kRunFromStart, kRunStageSelect}) {
      const auto board = client->Get("/api/runs?difficulty=" + std::to_string(d) +
                                     "&mode=" + std::to_string(mode));
      ASSERT_TRUE(board);
      EXPECT_EQ(JsonOf(board)["runs"].size(), 0u) << d << " " << mode;
    }
  // And the good file the spoilt ones came from is taken.
  const auto taken = PostRun(*client, good);
  ASSERT_TRUE(taken);
  EXPECT_EQ(taken->status, 201) << taken->body;
}

}  // namespace
