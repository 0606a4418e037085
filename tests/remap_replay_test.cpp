// Replays hold actions, not keys: a run played on rebound keys records the
// very replay the default keys would, and replays so with the defaults.
#include <gtest/gtest.h>

#include <vector>

#include "frame/replay.h"
#include "game_fixture.h"
#include "platform/common/bindings.h"
#include "rebind.h"
#include "run/run_game.h"
#include "run/state_hash.h"

namespace {

constexpr int32_t kEnd = 1200;
constexpr int32_t kFastFrom = 400, kFastTo = 700;
constexpr int kPadActions[] = {kActionUp,    kActionDown, kActionLeft,
                               kActionRight, kActionFire, kActionBomb};
constexpr int kPadBits[] = {kPadUp, kPadDown, kPadLeft, kPadRight, kPadFire, kPadSpecial};

class RemapReplayTest : public GameTest {
 protected:
  // Busy input by replay frame: moves, fire and bomb charges.
  static int PadFor(int32_t frame) {
    uint32_t s = static_cast<uint32_t>(frame / 19) * 2654435761u;
    s ^= s >> 13;
    int pad = (s & 1 ? kPadUp : 0) | (s & 2 ? kPadLeft : 0);
    if (!(s & 1) && (s & 4)) pad |= kPadDown;
    if (!(s & 2) && (s & 8)) pad |= kPadRight;
    if ((s >> 4) % 3 != 0) pad |= kPadFire;
    if ((s >> 7) % 5 == 0) pad |= kPadSpecial;
    return pad;
  }
  // Holds the keys bound now for frame `frame`'s input, or `keys`' when given,
  // and the fast forward key over a stretch when `fast`. A replay takes no
  // steering (there the arrows steer the watching): only its end is pressed.
  static void PressFor(int32_t frame, const int* keys, bool fast) {
    headless::SetKey(kKeySpace, frame >= kEnd);
    if (IsReplayMode(gs.playMode)) return;
    const int pad = PadFor(frame);
    for (int i = 0; i < 6; i++) {
      const int key = keys ? keys[i] : BindingsInUse().keys[kPadActions[i]];
      headless::SetKey(key, (pad & kPadBits[i]) != 0);
    }
    headless::SetKey(BindingsInUse().keys[kActionFastForward],
                     fast && frame >= kFastFrom && frame < kFastTo);
  }
  // Stage 1 played by keys to frame kEnd; the state hash at the end.
  static uint64_t Play(int playMode, const int* keys = nullptr, bool fast = false) {
    gs.stage = 1;
    gs.playMode = playMode;
    headless::KeysDrivePad(true);
    PressFor(0, keys, fast);
    WatchRunFrames([keys, fast] { PressFor(gs.replayFrame, keys, fast); });
    RunGame();
    WatchRunFrames(nullptr);
    return StateHash();
  }
  static void Rebind() {
    // W A S D take the extra bomb keys' places; J, K, F and O are new.
    const char* names[] = {"W", "S", "A", "D", "J", "K"};
    for (int i = 0; i < 6; i++) ASSERT_TRUE(RebindKey(kPadActions[i], ScanCodeNamed(names[i])));
    ASSERT_TRUE(RebindKey(kActionFastForward, ScanCodeNamed("F")));
    ASSERT_TRUE(RebindKey(kActionPause, ScanCodeNamed("O")));
  }
};

TEST_F(RemapReplayTest, ARunOnReboundKeysReplaysIdenticallyWithTheDefaults) {
  const uint64_t byDefaults = Play(kPlayStageSelect);
  ASSERT_GE(gs.replayFrame, kEnd);
  const std::vector<unsigned char> defaultReplay = ReplayFileBytes();

  // Fast forward only as rebound: by default its key Q also bombs.
  ResetGlobals();
  Rebind();
  const uint64_t rebound = Play(kPlayStageSelect, nullptr, true);
  EXPECT_GT(headless::FrameEnds(false), 0) << "F did not fast forward";
  EXPECT_EQ(rebound, byDefaults);
  const std::vector<unsigned char> recorded = ReplayFileBytes();
  EXPECT_TRUE(recorded == defaultReplay) << "the replay holds keys, not actions";

  // The old keys on the new bindings make another run: the keys did drive it.
  ResetGlobals();
  Rebind();
  int oldKeys[6];
  for (int i = 0; i < 6; i++) oldKeys[i] = DefaultBindings().keys[kPadActions[i]];
  EXPECT_NE(Play(kPlayStageSelect, oldKeys), byDefaults);

  ResetGlobals();  // the default bindings
  PutReplay(recorded);
  EXPECT_EQ(Play(kPlayReplay), byDefaults);
}

}  // namespace
