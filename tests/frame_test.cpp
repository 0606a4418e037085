#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "frame/frame.h"
#include "frame/replay.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "world/game_state.h"

namespace {

class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    gs = GameState();
    ClearReplay();
  }
};

TEST_F(FrameTest, RecordPadFoldsSpecialButtonsAndStoresModulo255) {
  struct Case {
    int pad, returned, stored;
  };
  const Case cases[] = {
      {0x00, 0x00, 0x00},
      {0x10, 0x10, 0x10},
      {0x80, 0xA0, 0xA0},    // A alone: special in play and in the record
      {0x400, 0x420, 0x20},  // Q: only the fold reaches the byte
      {0x9F, 0xBF, 0xBF},    // directions, fire, A
      {0xDF, 0xFF, 0x00},    // all eight low bits: stored as 0
      {0x1F | 0x40 | 0x80, 0xFF, 0x00},
  };
  for (const Case& c : cases) {
    gs.replayFrame = kReplayStart + 1;
    headless::SetPad(c.pad);
    EXPECT_EQ(RecordPad(), c.returned) << std::hex << c.pad;
    EXPECT_EQ(ReplayFileBytes()[kReplayStart + 1], c.stored) << std::hex << c.pad;
  }
}

// Live play gets what its replay will read back: a byte stored as none plays
// as none.
TEST_F(FrameTest, LivePlayTakesTheInputAsItsByteIsStored) {
  struct Case {
    int pad, taken;
  };
  const Case cases[] = {
      {0x10, 0x10},          {0x400, 0x420},  // Q: the fold, and the bit above the byte as it was
      {0x9F, 0xBF},          {0xDF, 0x00},    // all eight low bits
      {0xDF | 0x100, 0x100},
  };
  for (const Case& c : cases) {
    gs.replayFrame = kReplayStart + 1;
    headless::SetPad(c.pad);
    const int taken = TakeRunInput();
    EXPECT_EQ(taken, c.taken) << std::hex << c.pad;
    EXPECT_EQ(taken & 0xFF, ReplayFileBytes()[kReplayStart + 1]) << std::hex << c.pad;
  }
}

TEST_F(FrameTest, ReplayReadsTheSignedByteAndRecordsNothing) {
  gs.playMode = kPlayReplay;
  gs.replayFrame = 40;
  std::vector<unsigned char> bytes(41);
  bytes[40] = 0xA0;
  PutReplay(bytes);
  headless::SetPad(0x10);
  EXPECT_EQ(TakeRunInput(), static_cast<int>(static_cast<signed char>(0xA0)));
  EXPECT_EQ(TakeRunInput() & 0x3F, 0x20);
  EXPECT_EQ(ReplayFileBytes()[40], 0xA0);
}

TEST_F(FrameTest, NothingIsReadOrWrittenOutsideTheBuffer) {
  headless::SetPad(0x10);
  for (int mode : {kPlayNormal, kPlayStageSelect}) {
    gs.playMode = mode;
    gs.replayFrame = kReplayBytes;
    EXPECT_EQ(TakeRunInput(), 0x10);  // live play still sees the pad
  }
  gs.playMode = kPlayReplay;
  for (int frame : {kReplayBytes, kReplayBytes + 5000, -1}) {
    gs.replayFrame = frame;
    EXPECT_EQ(TakeRunInput(), 0);
  }
  gs.playMode = kPlayNormal;
  gs.replayFrame = kReplayBytes - 1;
  TakeRunInput();
  EXPECT_EQ(ReplayFileBytes()[kReplayBytes - 1], 0x10);
}

TEST_F(FrameTest, FramesAreNeverCloserThan17Ms) {
  headless::SetClock(1000);
  std::vector<int> ends;
  const int workMs[] = {0, 3, 16, 17, 30, 0, 1};
  for (int work : workMs) {
    headless::AdvanceClock(work);
    EndFrame();
    ends.push_back(gs.lastFrameMs);
  }
  for (size_t i = 1; i < ends.size(); i++) {
    EXPECT_GE(ends[i] - ends[i - 1], 17) << i;
    // A slow frame is not made slower still.
    EXPECT_LE(ends[i] - ends[i - 1], workMs[i] + 19) << i;
  }
  // The wait sleeps rather than spinning for the whole frame.
  EXPECT_LT(headless::NowMsReads(), 7 * 8);
  EXPECT_GT(headless::SleepCalls(), 0);
  EXPECT_EQ(headless::FlipCount(), 7);
}

// With reads of the clock costing nothing, time passes only by a frame's own
// work and by the frame end's sleep: a frame that works less than 17 ms ends
// exactly 17 ms after the previous one, on either side of the clock's wrap.
TEST_F(FrameTest, AFrameEndsExactly17MsAfterThePreviousUnlessItWorkedLonger) {
  struct Case {
    int workMs, gapMs;
  };
  const Case cases[] = {{0, 17}, {0, 17}, {1, 17}, {16, 17}, {17, 17}, {18, 18}, {40, 40}, {0, 17}};
  for (int start : {1000, INT32_MAX - 40}) {
    headless::Reset();
    gs = GameState();
    headless::SetClock(start, 0);
    EndFrame();
    ASSERT_EQ(gs.lastFrameMs, start);
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << "start " << start << ", work " << c.workMs);
      const int32_t before = gs.lastFrameMs;
      const long sleeps = headless::SleepCalls();
      headless::AdvanceClock(c.workMs);
      EndFrame();
      EXPECT_EQ(gs.lastFrameMs - before, c.gapMs);
      // The wait is one sleep to the deadline, and a late frame does not wait.
      EXPECT_EQ(headless::SleepCalls() - sleeps, c.workMs < 17 ? 1 : 0);
    }
  }
}

TEST_F(FrameTest, EndFrameShowsTheFrameThenStartsAClearOne) {
  SetBlend(0, 100);
  EndFrame();
  ASSERT_FALSE(headless::ShownFrame().empty());
  EXPECT_EQ(headless::ShownFrame().back().op, headless::Op::Flip);
  ASSERT_EQ(headless::PendingDraws().size(), 1u);
  EXPECT_EQ(headless::PendingDraws()[0].op, headless::Op::Clear);
}

TEST_F(FrameTest, ClosingTheWindowCountsAsEsc) {
  EXPECT_FALSE(EscHeld());
  headless::SetKey(kKeyEsc, true);
  EXPECT_TRUE(EscHeld());
  headless::SetKey(kKeyEsc, false);
  headless::SetWindowClosing(true);
  EndFrame();
  EXPECT_TRUE(EscHeld());
}

}  // namespace
