#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "assets/assets.h"
#include "assets/sprites.h"
#include "common/screen_text.h"
#include "frame/replay.h"
#include "game_fixture.h"
#include "platform/common/bindings.h"
#include "rebind.h"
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

  // A pause by key: pressed after the run's frame `after`, the key (P, or the
  // pad's Start) held for `heldPaused` paused pictures, pressed again on the
  // `flips`th so that exactly that many are shown paused, then held on for
  // `heldAfter` played frames.
  struct KeyPause {
    int32_t after;
    int flips, heldPaused, heldAfter;
    bool padStart;
  };

  static void PressPause(bool padStart, bool down) {
    if (padStart)
      headless::SetPadStart(down);
    else
      headless::SetKey(kKeyP, down);
  }

  // As Play, with `pause` done by key; `frames` is the run's length.
  static std::vector<uint64_t> PlayPausedByKey(int playMode, const KeyPause& pause,
                                               int32_t frames = 900) {
    std::vector<uint64_t> hashes;
    gs.stage = 1;
    gs.playMode = playMode;
    headless::SetPad(PadFor(1));
    int pausedFlips = -1;  // counts the paused pictures once the key is down
    int32_t releaseAt = -1;
    WatchRunFrames([&]() {
      const int32_t frame = gs.replayFrame - kReplayStart;
      hashes.push_back(StateHash());
      headless::SetPad(PadFor(frame + 1));
      if (frame == pause.after) {
        PressPause(pause.padStart, true);
        pausedFlips = 0;
      }
      if (frame == releaseAt) PressPause(pause.padStart, false);
      if (frame + 1 >= frames) headless::SetKey(kKeySpace, true);
    });
    headless::OnFlip([&](long) {
      if (pausedFlips < 0) return;
      ++pausedFlips;
      if (pausedFlips == pause.heldPaused) PressPause(pause.padStart, false);
      if (pausedFlips == pause.flips) {
        PressPause(pause.padStart, true);
        pausedFlips = -1;
        releaseAt = gs.replayFrame - kReplayStart + 1 + pause.heldAfter;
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
  const std::vector<unsigned char> recorded = ReplayFileBytes();

  ResetGlobals();
  long paused = 0;
  EXPECT_EQ(Play(kPlayNormal, {1, 120, 650}, &paused), plain);
  EXPECT_EQ(paused, 3 * 31);
  EXPECT_EQ(headless::FlipCount(), 900 + 3 * 31);
  // The sound stood still through each pause and goes on after.
  EXPECT_EQ(headless::SoundHolds(), 3);
  EXPECT_FALSE(headless::SoundHeld());

  ResetGlobals();
  PutReplay(recorded);
  paused = 0;
  EXPECT_EQ(Play(kPlayReplay, {300, 301}, &paused), plain);
  EXPECT_EQ(paused, 2 * 31);
}

// The pause key stops a run, or its replay, wherever it is pressed: the run
// passes through the same states and records the same bytes as without, and
// exactly the paused pictures are shown on top. Held on, the key pauses once
// and resumes once.
TEST_F(PauseTest, ThePauseKeyNeverChangesARunOrItsReplay) {
  const std::vector<uint64_t> plain = Play(kPlayNormal, {});
  const std::vector<unsigned char> recorded = ReplayFileBytes();
  const KeyPause cases[] = {
      {1, 5, 1, 0, false},    {120, 40, 1, 0, false},   {650, 3, 2, 0, true},
      {899, 12, 1, 0, false}, {300, 30, 20, 60, false}, {450, 25, 24, 40, true},
  };
  for (const KeyPause& c : cases) {
    SCOPED_TRACE(testing::Message() << "paused after frame " << c.after << " for " << c.flips
                                    << (c.padStart ? " by Start" : " by P"));
    ResetGlobals();
    EXPECT_EQ(PlayPausedByKey(kPlayNormal, c), plain);
    EXPECT_EQ(headless::FlipCount(), 900 + c.flips);
    EXPECT_TRUE(ReplayFileBytes() == recorded) << "the pause key reached the recorded input";
    EXPECT_EQ(headless::SoundHolds(), 1);
    EXPECT_FALSE(headless::SoundHeld());

    ResetGlobals();
    PutReplay(recorded);
    EXPECT_EQ(PlayPausedByKey(kPlayReplay, c), plain);
    EXPECT_EQ(headless::FlipCount(), 900 + c.flips);
  }
}

// Esc while paused ends the run there, as in play, without playing a frame.
TEST_F(PauseTest, EscWhilePausedEndsTheRunWhereItStands) {
  gs.stage = 1;
  gs.playMode = kPlayNormal;
  int32_t played = 0;
  WatchRunFrames([&]() {
    played = gs.replayFrame - kReplayStart;
    if (played == 100) headless::SetKey(kKeyP, true);
  });
  headless::OnFlip([&](long flips) {
    if (flips > 101) {
      EXPECT_TRUE(headless::SoundHeld()) << flips;
    }
    if (flips > 110) headless::SetKey(kKeyEsc, true);
    ASSERT_LT(flips, 1000) << "the run did not end";
  });
  RunGame();
  WatchRunFrames(nullptr);
  EXPECT_EQ(played, 100);
  EXPECT_EQ(gs.replayFrame - kReplayStart, 100);
  EXPECT_EQ(gs.stage, 0);
  EXPECT_EQ(gs.runResult, kRunAbandoned);
  EXPECT_EQ(headless::FlipCount(), 111);
  EXPECT_FALSE(headless::SoundHeld()) << "the sound stayed held after the run";
}

// Paused by its key the frozen run is dimmed under a large PAUSED, with a line
// saying how to go on or quit.
TEST_F(PauseTest, ThePausedPictureIsDimmedUnderPaused) {
  LoadAssets();
  gs.stage = 1;
  gs.playMode = kPlayNormal;
  std::vector<headless::DrawCall> pausedFrame;
  Bitmap played, paused;
  headless::EnableRaster(true);
  WatchRunFrames([&]() {
    if (gs.replayFrame - kReplayStart == 50) headless::SetKey(kKeyP, true);
  });
  headless::OnFlip([&](long flips) {
    if (flips == 50) played = headless::ShownScreen();
    if (flips <= 51) return;
    pausedFrame = headless::ShownFrame();
    paused = headless::ShownScreen();
    headless::SetKey(kKeyEsc, true);
  });
  RunGame();
  WatchRunFrames(nullptr);
  ASSERT_FALSE(pausedFrame.empty());
  // The play field first, then the dimming over all of it, then the texts.
  size_t tank = pausedFrame.size(), dim = pausedFrame.size();
  for (size_t i = 0; i < pausedFrame.size(); i++) {
    const headless::DrawCall& c = pausedFrame[i];
    if (c.op == headless::Op::Image && c.handle == playerSprites[0] && tank == pausedFrame.size())
      tank = i;
    if (c.op == headless::Op::Dim) dim = i;
  }
  ASSERT_LT(tank, dim);
  ASSERT_LT(dim, pausedFrame.size());
  EXPECT_GT(pausedFrame[dim].parameter, 0);
  EXPECT_LT(pausedFrame[dim].parameter, 255);
  // Above the texts the frozen picture is the last one played, dimmed.
  const int keep = pausedFrame[dim].parameter;
  int lit = 0, wrong = 0;
  for (int y = 0; y < 150; y++) {
    for (int x = 0; x < played.width; x++) {
      uint32_t dimmed = 0;
      for (int shift = 0; shift <= 16; shift += 8)
        dimmed |= (((played.at(x, y) >> shift) & 0xFF) * keep / 255) << shift;
      lit += played.at(x, y) != 0;
      wrong += paused.at(x, y) != dimmed;
    }
  }
  EXPECT_GT(lit, 1000);
  EXPECT_EQ(wrong, 0);

  std::string large;
  std::vector<headless::DrawCall> after(pausedFrame.begin() + dim + 1, pausedFrame.end());
  for (const headless::DrawCall& c : after)
    if (c.op == headless::Op::Image && c.scale > 1)
      for (int ch = 'A'; ch <= 'Z'; ch++)
        if (fontGlyphs[ch] == c.handle) large += static_cast<char>(ch);
  EXPECT_EQ(large, "PAUSED");
  bool hint = false;
  for (const ScreenText& t : ReadTexts(after)) hint |= t.text == "P OR START TO GO ON  ESC TO QUIT";
  EXPECT_TRUE(hint);
}

// The hint names the key the pause is bound to now, as the layout prints
// it, and that key pauses.
TEST_F(PauseTest, TheHintNamesTheBoundPauseKey) {
  struct Case {
    const char* key;  // bound to the pause; nullptr keeps P
    const char* hint;
  };
  const Case cases[] = {
      {nullptr, "P OR START TO GO ON  ESC TO QUIT"},
      {"O", "O OR START TO GO ON  ESC TO QUIT"},
      {"Left Shift", "LEFT SHIFT OR START TO GO ON  ESC TO QUIT"},
  };
  for (const Case& c : cases) {
    ResetGlobals();
    LoadAssets();
    if (c.key) {
      ASSERT_TRUE(RebindKey(kActionPause, ScanCodeNamed(c.key))) << c.key;
      ASSERT_TRUE(RebindKey(kActionFastForward, ScanCodeNamed("E")));
    }
    gs.stage = 1;
    gs.playMode = kPlayNormal;
    std::vector<ScreenText> texts;
    WatchRunFrames([&]() {
      if (gs.replayFrame - kReplayStart == 20)
        headless::SetKey(BindingsInUse().keys[kActionPause], true);
    });
    headless::OnFlip([&](long flips) {
      if (flips <= 21) return;
      texts = ReadTexts(headless::ShownFrame());
      headless::SetKey(kKeyEsc, true);
    });
    RunGame();
    WatchRunFrames(nullptr);
    EXPECT_EQ(gs.replayFrame - kReplayStart, 20) << "not paused by " << c.hint;
    EXPECT_NE(std::find_if(texts.begin(), texts.end(),
                           [&c](const ScreenText& t) { return t.text == c.hint; }),
              texts.end())
        << c.hint;
  }
}

// Losing the focus pauses under the very picture the pause key shows, and
// nothing of the run moves meanwhile: no frame counted, no input recorded.
TEST_F(PauseTest, LosingTheFocusShowsThePausePicture) {
  LoadAssets();
  // The picture shown paused after run frame 50, by the pause key or by
  // the focus leaving.
  const auto pausedPicture = [](bool byKey) {
    ResetGlobals();
    LoadAssets();
    gs.stage = 1;
    gs.playMode = kPlayNormal;
    std::vector<headless::DrawCall> picture;
    int32_t frameWhenPaused = 0;
    WatchRunFrames([&]() {
      if (gs.replayFrame - kReplayStart != 50) return;
      frameWhenPaused = gs.replayFrame;
      if (byKey)
        headless::SetKey(kKeyP, true);
      else
        headless::SetFocus(false);
    });
    headless::OnFlip([&](long flips) {
      if (flips <= 50 || flips > 60) return;
      EXPECT_EQ(gs.replayFrame, frameWhenPaused);
      EXPECT_EQ(ReplayFileBytes()[frameWhenPaused + 1], 0) << "input recorded while paused";
      picture = headless::ShownFrame();
      if (flips >= 60) {
        headless::SetKey(kKeyEsc, true);
        headless::SetFocus(true);  // only the focus ends that pause
      }
    });
    headless::SetPad(kPadFire);
    RunGame();
    WatchRunFrames(nullptr);
    return picture;
  };
  const std::vector<headless::DrawCall> byKey = pausedPicture(true);
  const std::vector<headless::DrawCall> unfocused = pausedPicture(false);
  ASSERT_FALSE(byKey.empty());
  ASSERT_EQ(unfocused.size(), byKey.size());
  for (size_t i = 0; i < byKey.size(); i++) {
    const headless::DrawCall &a = unfocused[i], &b = byKey[i];
    EXPECT_TRUE(a.op == b.op && a.handle == b.handle && a.x == b.x && a.y == b.y &&
                a.scale == b.scale && a.angle == b.angle && a.colour == b.colour &&
                a.mode == b.mode && a.parameter == b.parameter)
        << "draw call " << i << " differs";
  }
  // That picture is the dimmed one under PAUSED, with the hint.
  bool dim = false, hint = false;
  for (const headless::DrawCall& c : unfocused) dim |= c.op == headless::Op::Dim;
  for (const ScreenText& t : ReadTexts(unfocused))
    hint |= t.text == "P OR START TO GO ON  ESC TO QUIT";
  EXPECT_TRUE(dim);
  EXPECT_TRUE(hint);
}

}  // namespace
