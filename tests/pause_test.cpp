#include <gtest/gtest.h>

#include <vector>

#include "assets/assets.h"
#include "assets/sprites.h"
#include "game_fixture.h"
#include "run/run_game.h"
#include "run/state_hash.h"

namespace {

class PauseTest : public GameTest {
 protected:
  static int PadFor(int32_t frame) {
    const int directions[] = {kPadUp, kPadLeft, kPadDown | kPadRight, 0, kPadRight};
    return directions[(frame / 50) % 5] | ((frame / 30) % 3 ? kPadFire : 0);
  }
  // Plays 900 frames of stage 1 (normal play, or its replay) and returns the
  // hash after every frame. The window loses its focus after each frame in
  // `pauseAfter` and gets it back 30 shown frames later.
  static std::vector<uint64_t> Play(int playMode, const std::vector<int32_t>& pauseAfter,
                                    long* pausedFlips = nullptr) {
    std::vector<uint64_t> hashes;
    gs.stage = 1;
    gs.playMode = playMode;
    headless::SetPad(PadFor(1));
    long pausedSince = -1;
    WatchRunFrames([&]() {
      const int32_t frame = gs.replayFrame - kReplayStart;
      hashes.push_back(StateHash());
      headless::SetPad(PadFor(frame + 1));
      for (int32_t f : pauseAfter)
        if (f == frame) headless::SetFocus(false);
      if (frame + 1 >= 900) headless::SetKey(kKeySpace, true);  // the 900th frame ends it
    });
    headless::OnFlip([&](long flips) {
      if (WindowHasFocus()) return;
      if (pausedSince < 0) pausedSince = flips;
      if (pausedFlips) ++*pausedFlips;
      if (flips - pausedSince >= 30) {
        headless::SetFocus(true);
        pausedSince = -1;
      }
    });
    RunGame();
    WatchRunFrames(nullptr);
    return hashes;
  }
};

// A pause stops the run where it is: with pauses the run passes through the
// same states, frame for frame, as without; a replay pauses the same way.
TEST_F(PauseTest, PausesNeverChangeARunOrItsReplay) {
  const std::vector<uint64_t> plain = Play(kPlayNormal, {});
  ASSERT_EQ(plain.size(), 900u);
  const std::vector<unsigned char> recorded(gs.ReplayBuffer, gs.ReplayBuffer + kReplayBytes);

  ResetGlobals();
  long paused = 0;
  EXPECT_EQ(Play(kPlayNormal, {1, 120, 650}, &paused), plain);
  EXPECT_EQ(paused, 3 * 31);
  EXPECT_EQ(headless::FlipCount(), 900 + 3 * 31);

  ResetGlobals();
  std::copy(recorded.begin(), recorded.end(), gs.ReplayBuffer);
  paused = 0;
  EXPECT_EQ(Play(kPlayReplay, {300, 301}, &paused), plain);
  EXPECT_EQ(paused, 2 * 31);
}

// While paused the last picture stays up with PAUSED over it, and nothing of
// the run moves: no frame counted, no input recorded.
TEST_F(PauseTest, APausedRunShowsItsFrozenPictureWithPaused) {
  LoadAssets();
  gs.stage = 1;
  gs.playMode = kPlayNormal;
  std::vector<headless::DrawCall> pausedFrame;
  int32_t frameWhenPaused = 0;
  WatchRunFrames([&]() {
    if (gs.replayFrame - kReplayStart == 50) {
      headless::SetFocus(false);
      frameWhenPaused = gs.replayFrame;
    }
  });
  headless::OnFlip([&](long flips) {
    if (WindowHasFocus()) return;
    EXPECT_EQ(gs.replayFrame, frameWhenPaused);
    EXPECT_EQ(gs.ReplayBuffer[frameWhenPaused + 1], 0) << "input recorded while paused";
    pausedFrame = headless::ShownFrame();
    if (flips >= 60) {
      headless::SetKey(kKeySpace, true);
      headless::SetFocus(true);
    }
  });
  headless::SetPad(kPadFire);
  RunGame();
  WatchRunFrames(nullptr);
  ASSERT_FALSE(pausedFrame.empty());
  // The play field under the word, then the word itself, glyph by glyph.
  std::vector<std::pair<int, int>> glyphs;
  bool tank = false;
  for (const headless::DrawCall& c : pausedFrame) {
    tank |= c.op == headless::Op::Image && c.handle == playerSprites[0];
    if (c.op == headless::Op::Image && c.y == 222) glyphs.push_back({c.handle, c.x});
  }
  EXPECT_TRUE(tank);
  const std::vector<std::pair<int, int>> paused = {{fontGlyphs['P'], 210}, {fontGlyphs['A'], 222},
                                                   {fontGlyphs['U'], 234}, {fontGlyphs['S'], 246},
                                                   {fontGlyphs['E'], 258}, {fontGlyphs['D'], 270}};
  EXPECT_EQ(glyphs, paused);
}

}  // namespace
