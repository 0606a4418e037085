#include <gtest/gtest.h>

#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "world/actor_lists.h"
#include "world/game_state.h"

namespace {

class ScoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless::Reset();
    gs = GameState();
    player.Clear();
    player.rec.lives() = 3;
    // A real sound handle, so that the extend jingle shows in the log.
    gs.sndExt = LoadSound("/dev/null", 3);
  }
  int Extends() const { return static_cast<int>(headless::SoundLog().size()); }
};

TEST_F(ScoreTest, ExtendsOncePerCallAndKeepsTheRemainder) {
  struct Step {
    int points, score, extendPoints, lives, extends;
  };
  const Step steps[] = {
      {1499999, 1499999, 1499999, 3, 0}, {1, 1500000, 0, 4, 1},  // reaching the threshold exactly
      {3100000, 4600000, 1600000, 5, 2},                         // one tank, however large the gain
      {0, 4600000, 100000, 6, 3},  // the remainder pays on the next call
      {0, 4600000, 100000, 6, 3},
  };
  for (const Step& s : steps) {
    AddScore(s.points);
    EXPECT_EQ(gs.score, s.score);
    EXPECT_EQ(gs.extendPoints, s.extendPoints);
    EXPECT_EQ(player.rec.lives(), s.lives);
    EXPECT_EQ(Extends(), s.extends);
  }
}

}  // namespace
