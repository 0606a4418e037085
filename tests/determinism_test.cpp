#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "frame/replay.h"
#include "game_fixture.h"
#include "run/run_game.h"
#include "run/state_hash.h"

namespace {

class DeterminismTest : public GameTest {
 protected:
  // A fixed, busy input: direction changes, fire and bomb charges.
  static int PadFor(long frame) {
    uint32_t s = static_cast<uint32_t>(frame / 23) * 2654435761u;
    s ^= s >> 13;
    const int directions[] = {0,
                              kPadUp,
                              kPadDown,
                              kPadLeft,
                              kPadRight,
                              kPadUp | kPadLeft,
                              kPadDown | kPadRight,
                              kPadUp | kPadRight};
    int pad = directions[s % 8];
    if ((s >> 4) % 3 != 0) pad |= kPadFire;
    if ((s >> 7) % 5 == 0) pad |= kPadSpecial;
    return pad;
  }
  // Plays `frames` drawn frames of a run from stage `stage` and returns the
  // state hash after each.
  static std::vector<uint64_t> Play(int stage, int playMode, long frames) {
    gs.stage = stage;
    gs.playMode = playMode;
    std::vector<uint64_t> hashes;
    headless::SetPad(PadFor(0));
    headless::OnFlip([&hashes, frames](long flips) {
      hashes.push_back(StateHash());
      headless::SetPad(PadFor(flips));
      if (flips >= frames) headless::SetKey(kKeySpace, true);
    });
    RunGame();
    return hashes;
  }
};

TEST_F(DeterminismTest, TheSameInputGivesTheSameRunAndItsReplayRepeatsIt) {
  for (int stage : {1, 7}) {
    ResetGlobals();
    const long frames = 2500;
    const std::vector<uint64_t> live = Play(stage, kPlayStageSelect, frames);
    // The run may end early in game over; it must still be a real one.
    ASSERT_GT(live.size(), 1000u);
    EXPECT_NE(live.front(), live.back());
    const std::vector<unsigned char> recorded = ReplayFileBytes();

    ResetGlobals();
    EXPECT_EQ(Play(stage, kPlayStageSelect, frames), live)
        << "stage " << stage << ": a second live run";

    ResetGlobals();
    PutReplay(recorded);
    // The replay reads the buffer, not the pad, which now holds other input.
    const std::vector<uint64_t> replay = Play(stage, kPlayReplay, frames);
    ASSERT_EQ(replay.size(), live.size());
    for (size_t f = 0; f < live.size(); f++) {
      ASSERT_EQ(replay[f], live[f])
          << "stage " << stage << ": replay parts from the run at frame " << f + 1;
    }
  }
}

// Fast forward only skips drawing: a replay watched with Q held over a stage
// clear must stay the run it recorded, frame for frame.
TEST_F(DeterminismTest, FastForwardOverAStageClearNeverChangesTheReplay) {
  constexpr int32_t kEmptied = 32 + 100, kEnd = 32 + 720;
  // Hashes by replay frame of every shown frame. The stage is emptied on frame
  // 100, so stage 2 starts after the 200-frame countdown and 200 bonus frames.
  auto play = [](int playMode, int32_t fastFrom, int32_t fastTo) {
    std::map<int32_t, uint64_t> hashes;
    gs.stage = 1;
    gs.playMode = playMode;
    headless::SetPad(PadFor(0));
    headless::OnFlip([&, fastFrom, fastTo](long) {
      hashes[gs.replayFrame] = StateHash();
      headless::SetPad(PadFor(gs.replayFrame - kReplayStart));
      if (gs.replayFrame == kEmptied) {
        enemyList.Clear();
        turretList.Clear();
      }
      headless::SetKey(kKeyQ, fastFrom <= gs.replayFrame && gs.replayFrame < fastTo);
      if (gs.replayFrame >= kEnd) headless::SetKey(kKeySpace, true);
    });
    RunGame();
    return hashes;
  };
  const std::map<int32_t, uint64_t> live = play(0, 0, 0);
  ASSERT_EQ(live.rbegin()->first, kEnd);
  ASSERT_EQ(gs.stage, 0);
  const std::vector<unsigned char> recorded = ReplayFileBytes();

  ResetGlobals();
  PutReplay(recorded);
  // Q is held from the emptied frame to well into stage 2.
  const std::map<int32_t, uint64_t> watched = play(1, kEmptied, 32 + 600);
  ASSERT_EQ(watched.rbegin()->first, kEnd);
  long compared = 0;
  for (const auto& [frame, hash] : watched) {
    ASSERT_EQ(live.count(frame), 1u) << "frame " << frame;
    ASSERT_EQ(hash, live.at(frame)) << "the watched replay parts from the run at frame " << frame;
    compared++;
  }
  EXPECT_GT(compared, 200);
}

}  // namespace
