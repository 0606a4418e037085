#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "game_fixture.h"
#include "run/run_game.h"

namespace {

class DeterminismTest : public GameTest {
 protected:
  static void Mix(uint64_t& h, int64_t v) {
    h ^= static_cast<uint64_t>(v);
    h *= 1099511628211ull;
  }
  static void MixList(uint64_t& h, const cChara& list) {
    for (const CharaNode* p = list.head; p; p = p->next) {
      const int32_t* words = &p->x;
      for (int i = 0; i < 26; i++) Mix(h, words[i]);
    }
    Mix(h, -1);
  }
  // Everything a replay must reproduce, folded into one number.
  static uint64_t StateHash() {
    uint64_t h = 1469598103934665603ull;
    for (int32_t v : {gs.score, gs.extendPoints, gs.rank, gs.energy, gs.deathTimer, gs.startDelay,
                      gs.respawnGrace, gs.clearCounter, gs.stage, gs.stageFrame, gs.cameraX,
                      gs.cameraY, gs.gunCooldown, gs.gun2Cooldown, gs.enemyCount})
      Mix(h, v);
    const int32_t* tank = &player.rec.x;
    for (int i = 0; i < 26; i++) Mix(h, tank[i]);
    for (const cChara* list : {&enemyList, &turretList, &bulletList, &effectList, &itemList,
                               &grenadeList})
      MixList(h, *list);
    for (int i = 0; i < kShotEntries; i++) {
      for (int32_t v : {shots.x[i], shots.y[i], shots.state[i], shots.timer[i], shots.frame[i],
                        shots.range[i], shots.flown[i], shots.speed16[i]})
        Mix(h, v);
    }
    return h;
  }
  // A fixed, busy input: direction changes, fire and bomb charges.
  static int PadFor(long frame) {
    uint32_t s = static_cast<uint32_t>(frame / 23) * 2654435761u;
    s ^= s >> 13;
    const int directions[] = {0, kPadUp, kPadDown, kPadLeft, kPadRight, kPadUp | kPadLeft,
                              kPadDown | kPadRight, kPadUp | kPadRight};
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
    const std::vector<uint64_t> live = Play(stage, 2, frames);
    // The run may end early in game over; it must still be a real one.
    ASSERT_GT(live.size(), 1000u);
    EXPECT_NE(live.front(), live.back());
    std::vector<unsigned char> recorded(gs.ReplayBuffer, gs.ReplayBuffer + kReplayBytes);

    ResetGlobals();
    EXPECT_EQ(Play(stage, 2, frames), live) << "stage " << stage << ": a second live run";

    ResetGlobals();
    std::memcpy(gs.ReplayBuffer, recorded.data(), kReplayBytes);
    // The replay reads the buffer, not the pad, which now holds other input.
    const std::vector<uint64_t> replay = Play(stage, 1, frames);
    ASSERT_EQ(replay.size(), live.size());
    for (size_t f = 0; f < live.size(); f++) {
      ASSERT_EQ(replay[f], live[f]) << "stage " << stage << ": replay parts from the run at frame " << f + 1;
    }
  }
}

}  // namespace
