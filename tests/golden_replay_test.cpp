#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/golden_table.h"
#include "common/replay_run.h"
#include "game_fixture.h"
#include "golden_rows.h"
#include "platform/headless/headless.h"
#include "player/death.h"
#include "render/draw_frame.h"
#include "run/theatre.h"
#include "world/stage_clear.h"

namespace {

class GoldenReplayTest : public GameTest {
 protected:
  static std::vector<GoldenRow> Rows() { return GoldenRows(); }
  static std::vector<unsigned char> Bytes(const GoldenRow& row) { return GoldenBytes(row); }
  // The first row's run, drawn or not, left after `frames` frames; `each`
  // sees the end of every frame.
  static void PlayOpening(bool drawn, int32_t frames, const std::function<void()>& each) {
    const GoldenRow row = Rows().at(0);
    ReplaySetup setup = row.setup;
    setup.drawn = drawn;
    PlayReplay(Bytes(row), setup, {}, [&](int32_t frame) {
      if (frame > frames) {
        gs.stage = 0;
        gs.stageExit = 1;
      }
      if (each) each();
    });
  }
};

// Every recorded run comes to exactly its recorded end, hashes included, and
// holding Q over any stretch of it, or drawing no frame at all, changes
// nothing.
TEST_F(GoldenReplayTest, EveryGoldenRunReplaysToItsTable) {
  const std::vector<GoldenRow> rows = Rows();
  ASSERT_FALSE(rows.empty());
  struct Way {
    const char* fastForward;
    bool drawn;
  };
  const Way ways[] = {{"", true},
                      {"all", true},
                      {"1-700,1500-5200,9000-30000", true},
                      {"301-301,2000-2007,4001-12000", true},
                      {"", false}};
  for (const GoldenRow& row : rows) {
    const std::vector<unsigned char> bytes = Bytes(row);
    for (const Way& way : ways) {
      ReplaySetup setup = row.setup;
      if (*way.fastForward) {
        ASSERT_TRUE(ParseFastForward(way.fastForward, setup));
      }
      setup.drawn = way.drawn;
      const ReplayOutcome got = PlayReplay(bytes, setup, CheckpointFrames(row));
      for (const std::string& difference : Differences(row.outcome, got))
        ADD_FAILURE() << row.file << " (fast forward '" << way.fastForward << "', drawn "
                      << way.drawn << "): " << difference;
    }
  }
}

// A run played with nothing drawn puts no picture on any frame, and the next
// run draws again.
TEST_F(GoldenReplayTest, AnUndrawnRunDrawsNothingAndLeavesDrawingOn) {
  auto countDrawing = [&](bool drawn) {
    long drawing = 0;
    PlayOpening(drawn, 3000, [&]() {  // enough frames to see
      for (const headless::DrawCall& call : headless::ShownFrame())
        drawing += call.op != headless::Op::Clear && call.op != headless::Op::Flip;
    });
    return drawing;
  };
  EXPECT_EQ(countDrawing(false), 0);
  // Drawing is back on for whatever draws next.
  DrawFrame();
  EXPECT_FALSE(headless::PendingDraws().empty());
  EXPECT_GT(countDrawing(true), 0);
}

// A verifier plays the run once, straight through: nothing undrawn goes
// to the theatre, whose first pass finds the stages; a run watched after it
// does again.
TEST_F(GoldenReplayTest, AnUndrawnRunIsPlayedOnceAndWatchingScoutsAgain) {
  auto stagesFound = [&](bool drawn) {
    PlayOpening(drawn, 100, nullptr);
    return TheatreStageStarts().size();
  };
  EXPECT_EQ(stagesFound(false), 0u);
  EXPECT_EQ(stagesFound(true), 13u);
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
