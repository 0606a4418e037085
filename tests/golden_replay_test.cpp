#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/golden_table.h"
#include "common/replay_run.h"
#include "game_fixture.h"
#include "golden_rows.h"
#include "player/death.h"
#include "world/stage_clear.h"

namespace {

class GoldenReplayTest : public GameTest {
 protected:
  static std::vector<GoldenRow> Rows() { return GoldenRows(); }
  static std::vector<unsigned char> Bytes(const GoldenRow& row) { return GoldenBytes(row); }
};

// Every recorded run comes to exactly its recorded end, hashes included, and
// holding Q over any stretch of it changes nothing.
TEST_F(GoldenReplayTest, EveryGoldenRunReplaysToItsTable) {
  const std::vector<GoldenRow> rows = Rows();
  ASSERT_FALSE(rows.empty());
  const char* patterns[] = {"", "all", "1-700,1500-5200,9000-30000",
                            "301-301,2000-2007,4001-12000"};
  for (const GoldenRow& row : rows) {
    const std::vector<unsigned char> bytes = Bytes(row);
    for (const char* pattern : patterns) {
      ReplaySetup setup = row.setup;
      if (*pattern) {
        ASSERT_TRUE(ParseFastForward(pattern, setup));
      }
      const ReplayOutcome got = PlayReplay(bytes, setup, CheckpointFrames(row));
      for (const std::string& difference : Differences(row.outcome, got))
        ADD_FAILURE() << row.file << " (fast forward '" << pattern << "'): " << difference;
    }
  }
}

// Together the golden runs reach every stage and difficulty, LANK 0 and 100,
// and the events a run is made of.
TEST_F(GoldenReplayTest, TheGoldenRunsCoverWhatTheyAreThereToProve) {
  std::vector<bool> stages(14), difficulties(kDifficultyCount);
  bool lank0 = false, lank100 = false, bonus = false, respawn = false, extend = false;
  for (const GoldenRow& row : Rows()) {
    difficulties[row.setup.difficulty] = true;
    if (row.setup.stageSelect != 0) {
      lank0 |= row.setup.lank == 0;
      lank100 |= row.setup.lank == 100;
    }
    int32_t lives = 3;
    PlayReplay(Bytes(row), row.setup, {}, [&](int32_t) {
      if (gs.stage > 0) stages[gs.stage] = true;
      bonus |= gs.clearCounter == kClearBonusFrame + 1;  // the frame after the bonus was paid
      respawn |= gs.startDelay == kRespawnDelay;
      extend |= player.rec.lives() > lives;
      lives = player.rec.lives();
    });
  }
  for (int s = 1; s <= 13; s++) EXPECT_TRUE(stages[s]) << "stage " << s;
  for (int d = 0; d < kDifficultyCount; d++) EXPECT_TRUE(difficulties[d]) << "difficulty " << d;
  EXPECT_TRUE(lank0);
  EXPECT_TRUE(lank100);
  EXPECT_TRUE(bonus) << "no stage clear with its bonus";
  EXPECT_TRUE(respawn) << "no death and respawn";
  EXPECT_TRUE(extend) << "no extra tank";
}

}  // namespace
