// The game's own frame end in a real window: how evenly frames follow each
// other, and what drawing and waiting cost the game's thread. The figures go
// to the log after "PACING:"; only bounds that a busy machine still keeps are
// asserted.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "cpu_time.h"
#include "frame/frame.h"
#include "platform/platform.h"
#include "test_files.h"
#include "window_fixture.h"
#include "world/game_state.h"
#include "xvfb_session.h"

namespace window_test {
namespace {

class FramePacingTest : public WindowTest {
 protected:
  void TearDown() override {
    gs = GameState();
    WindowTest::TearDown();
  }
};

TEST_F(FramePacingTest, TheFrameEndKeepsFrames17MsApartAtLittleCpu) {
  OpenWindow();
  const int sprite = LoadPicture(ArrowSprite(), "arrow.bmp");
  ASSERT_GT(sprite, 0);
  const pid_t xvfb = StartSession().xvfb;
  gs = GameState();
  EndFrame();

  constexpr int kFrames = 400;
  std::vector<double> gapsMs;
  int shortKitGaps = 0, firstShortKitGap = 0;
  const double cpu0 = ThisThreadCpuSeconds(), server0 = ThreadCpuSeconds(xvfb, xvfb);
  const double wall0 = MonotonicSeconds();
  double last = wall0;
  for (int frame = 0; frame < kFrames; frame++) {
    SetBlend(0, 100);
    for (int i = 0; i < 20; i++)
      DrawImageRotated(40 + 20 * i, 100 + frame % 200, 2, frame * 0.01 + i, sprite, 1, 0);
    SetBlend(2, 125);
    for (int i = 0; i < 20; i++) DrawImageRotated(40 + 20 * i, 300, 3, -frame * 0.02, sprite, 1, 0);
    SetBlend(0, 100);
    for (int i = 0; i < 100; i++) DrawPixel(500 + i % 10, 300 + i / 10, 0xFFFFFF);
    const int32_t before = gs.lastFrameMs;
    EndFrame();
    const double now = MonotonicSeconds();
    gapsMs.push_back((now - last) * 1000);
    last = now;
    if (gs.lastFrameMs - before < 17 && shortKitGaps++ == 0)
      firstShortKitGap = gs.lastFrameMs - before;
  }
  const double wall = MonotonicSeconds() - wall0;
  const double cpu = ThisThreadCpuSeconds() - cpu0, server = ThreadCpuSeconds(xvfb, xvfb) - server0;

  const double median = Percentile(gapsMs, 0.5);
  std::printf(
      "PACING: real EndFrame, %d frames in %.2f s: interval median %.2f ms, 99th percentile "
      "%.2f ms, max %.2f ms; game thread %.1f %% of a core, Xvfb %.1f %%\n",
      kFrames, wall, median, Percentile(gapsMs, 0.99), Percentile(gapsMs, 1), cpu / wall * 100,
      server / wall * 100);
  EXPECT_EQ(gs.windowClosing, 0);
  // The rule itself, in the kit's milliseconds: never closer than 17.
  EXPECT_EQ(shortKitGaps, 0) << "first short gap: " << firstShortKitGap << " ms";
  EXPECT_GE(median, 16.0);
  EXPECT_LT(cpu / wall, kSleepingCpuShare);
}

// The frame end trusts the kit's sleep to end no sooner than asked.
TEST_F(FramePacingTest, SleepUntilMsNeverEndsBeforeItsMillisecond) {
  for (int i = 0; i < 40; i++) {
    const int deadline = NowMs() + i % 4;
    SleepUntilMs(deadline);
    EXPECT_GE(NowMs() - deadline, 0) << "sleep " << i;
  }
}

}  // namespace
}  // namespace window_test
