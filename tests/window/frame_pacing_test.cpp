// CPU cost of the game's frame loop in a real window: 600 frames paced like
// the game's frame end (at least 17 ms apart, sleeping while over 2 ms remain).
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "platform/platform.h"
#include "test_files.h"
#include "window_fixture.h"
#include "xvfb_session.h"

namespace window_test {
namespace {

double ProcessCpuSeconds() {
  rusage use;
  getrusage(RUSAGE_SELF, &use);
  return use.ru_utime.tv_sec + use.ru_stime.tv_sec +
         (use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e6;
}

// CPU time of another process, from /proc; 0 when it cannot be read.
double ChildCpuSeconds(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  const size_t close = text.rfind(')');
  if (close == std::string::npos) return 0;
  // Fields after the name: state is field 3; utime and stime are 14 and 15.
  std::istringstream rest(text.substr(close + 2));
  std::string field;
  long ticks = 0;
  for (int i = 3; i <= 15 && rest >> field; i++)
    if (i >= 14) ticks += std::stol(field);
  return static_cast<double>(ticks) / sysconf(_SC_CLK_TCK);
}

class FramePacingTest : public WindowTest {};

TEST_F(FramePacingTest, PacedFramesLeaveTheCpuMostlyIdle) {
  OpenWindow();
  const int sprite = LoadPicture(ArrowSprite(), "arrow.bmp");
  ASSERT_GT(sprite, 0);
  const pid_t xvfb = StartSession().xvfb;

  const double cpu0 = ProcessCpuSeconds(), server0 = ChildCpuSeconds(xvfb);
  const auto wall0 = std::chrono::steady_clock::now();
  int last = NowMs(), shortest = 1 << 30;
  for (int frame = 0; frame < 600; frame++) {
    SetBlend(0, 100);
    for (int i = 0; i < 20; i++)
      DrawImageRotated(40 + 20 * i, 100 + frame % 200, 2, frame * 0.01 + i, sprite, 1, 0);
    SetBlend(2, 125);
    for (int i = 0; i < 20; i++) DrawImageRotated(40 + 20 * i, 300, 3, -frame * 0.02, sprite, 1, 0);
    SetBlend(0, 100);
    for (int i = 0; i < 100; i++) DrawPixel(500 + i % 10, 300 + i / 10, 0xFFFFFF);
    ASSERT_EQ(PumpMessages(), 0);
    FlipScreen();
    SetDrawTarget(-2);
    ClearScreen();
    for (;;) {
      const int remaining = 17 - (NowMs() - last);
      if (remaining <= 0) break;
      if (remaining > 2) SleepMs(remaining - 2);
    }
    const int now = NowMs();
    if (frame > 0 && now - last < shortest) shortest = now - last;
    last = now;
  }
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
  const double cpu = ProcessCpuSeconds() - cpu0, server = ChildCpuSeconds(xvfb) - server0;

  std::printf("600 frames in %.2f s (%.1f frames/s): game %.3f CPU s per s, Xvfb %.3f CPU s per s\n",
              wall, 600 / wall, cpu / wall, server / wall);
  RecordProperty("game_cpu_per_wall_ms", static_cast<int>(cpu / wall * 1000));
  RecordProperty("xvfb_cpu_per_wall_ms", static_cast<int>(server / wall * 1000));
  EXPECT_GE(shortest, 17);
  EXPECT_GE(wall, 600 * 0.017 - 0.05);
  // Drawing costs about a third of a core with Mesa's software GL; a flip
  // that spun while waiting would hold the whole core.
  EXPECT_LT(cpu / wall, 0.8);
}

}  // namespace
}  // namespace window_test
