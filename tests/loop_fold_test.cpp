// Folding a rendered piece into one round of its loop.
#include "soundgen/loop_fold.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

TEST(LoopFoldTest, TheTailPastTheLoopSoundsUnderItsStart) {
  struct Case {
    const char* what;
    std::vector<int16_t> render;  // interleaved stereo
    int64_t loopFrames;
    std::vector<int16_t> round;
  };
  const Case cases[] = {
      {"no tail", {1, -1, 2, -2}, 2, {1, -1, 2, -2}},
      {"a tail folds onto the start",
       {1, -1, 2, -2, 3, -3, 10, 20, 30, 40},
       3,
       {11, 19, 32, 38, 3, -3}},
      {"a tail longer than a round wraps again", {1, 2, 3, 4, 5, 6, 7, 8}, 1, {16, 20}},
      {"a short render ends in silence", {5, 6}, 3, {5, 6, 0, 0, 0, 0}},
      {"sums saturate", {30000, -30000, 1, 1, 30000, -30000}, 2, {32767, -32768, 1, 1}},
      {"no loop, no round", {1, 2}, 0, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(FoldLoop(c.render, c.loopFrames), c.round) << c.what;
}

TEST(LoopFoldTest, ALoopIsTheMidiFilesPlayingTime) {
  std::ifstream in("data/titl.mid", std::ios::binary);
  const std::string midi(std::istreambuf_iterator<char>(in), {});
  std::string error;
  // The title piece: 36 bars of 4/4 at 116 beats a minute, which the file
  // holds as 517241 microseconds a beat: 74.482704 s.
  EXPECT_EQ(LoopFrames(midi, 44100, error), 3284687) << error;
  EXPECT_EQ(LoopFrames(midi, 1000, error), 74483);
  EXPECT_EQ(LoopFrames(midi.substr(0, midi.size() - 1), 44100, error), -1);
  EXPECT_NE(error, "");
}

}  // namespace
