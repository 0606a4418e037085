#include <gtest/gtest.h>

#include <vector>

#include "busy_pad.h"
#include "frame/replay.h"
#include "game_fixture.h"
#include "run/run_game.h"
#include "run/state_hash.h"
#include "shell/program.h"

namespace {

class ReplayRoundTripTest : public GameTest {
 protected:
  // Runs the program through one title-menu choice (`menu`: the pads of the
  // menu frames) and one run, then quits with Esc once the run is over.
  // Returns the state hash after every frame of the run; `pad` gives the
  // live pad of each run frame.
  static std::vector<uint64_t> PlayProgram(const std::vector<int>& menu,
                                           int (*pad)(int32_t) = BusyPad) {
    std::vector<uint64_t> hashes;
    bool runOver = false;
    WatchRunFrames([&]() {
      hashes.push_back(StateHash());
      headless::SetPad(pad(gs.replayFrame - kReplayStart));
      runOver = gs.stage == 0;
    });
    headless::SetPad(0);
    headless::OnFlip([&](long flips) {
      if (flips < static_cast<long>(menu.size())) headless::SetPad(menu[flips]);
      if (runOver) headless::SetKey(kKeyEsc, true);  // after the result screen: quit
    });
    EXPECT_EQ(GameMain(), 0);
    WatchRunFrames(nullptr);
    return hashes;
  }
  static void ExpectTheReplayIsTheRun(int (*pad)(int32_t));
};

// The busy player, with every key of the byte held together now and then: a
// byte no replay can store as it is.
int WithAllLowBitsAtTimes(int32_t frame) {
  constexpr int kAllLowBits =
      kPadDown | kPadLeft | kPadRight | kPadUp | kPadFire | kPadSpecial | kPadC | kPadA;
  return (frame / 20) % 4 == 1 ? kAllLowBits : BusyPad(frame);
}

// A run played live through the program saves its replay as a new best; the
// program's REPLAY then plays it back to the same state on every frame.
TEST_F(ReplayRoundTripTest, TheSavedReplayReproducesTheLiveRunFrameForFrame) {
  ExpectTheReplayIsTheRun(BusyPad);
}

// The live run plays such a byte as it is stored, so the replay still holds.
TEST_F(ReplayRoundTripTest, ARunHoldingAllEightLowBitsStillReplaysFrameForFrame) {
  ExpectTheReplayIsTheRun(WithAllLowBitsAtTimes);
}

void ReplayRoundTripTest::ExpectTheReplayIsTheRun(int (*pad)(int32_t)) {
  // A first start: fire leaves HOW TO PLAY, then chooses START.
  const std::vector<uint64_t> live = PlayProgram({0, kPadFire, 0, kPadFire}, pad);
  ASSERT_GT(live.size(), 1000u);
  ASSERT_EQ(gs.runResult, kRunGameOver);
  ASSERT_GT(gs.score, 0);
  ASSERT_EQ(ReadFile("replay1.dat").size(), static_cast<size_t>(kReplayBytes));
  const int32_t liveScore = gs.score;

  ResetGlobals();  // a new program; the saved files stay
  const std::vector<uint64_t> replay = PlayProgram({0, kPadDown, 0, kPadFire});
  EXPECT_EQ(gs.playMode, kPlayReplay);
  EXPECT_EQ(gs.score, liveScore);
  ASSERT_EQ(replay.size(), live.size());
  for (size_t f = 0; f < live.size(); f++)
    ASSERT_EQ(replay[f], live[f]) << "the replay parts from the live run at frame " << f + 1;
}

}  // namespace
