#include <gtest/gtest.h>

#include <vector>

#include "actors/fixed_math.h"
#include "bot/ground.h"
#include "bot/sight.h"
#include "bot/tank_model.h"
#include "player/player.h"
#include "world_fixture.h"

namespace {

class TankModelTest : public WorldTest {
 protected:
  static void AddEnemy(int32_t x, int32_t y, int32_t hitW, int32_t hitH, int state, int type) {
    CharaNode* e = Add(enemyList, type, x, y);
    e->hitW = hitW;
    e->hitH = hitH;
    e->state = state;
  }
};

// The autopilot's model of the tank lands, frame by frame, exactly where the
// game's own update puts the tank: along walls, low blocks, round and box
// bodies, a dying enemy and the boss's wreck, and the world's edges, for all
// nine moves with and without the bomb key.
TEST_F(TankModelTest, ThePredictedPathIsTheGamesPath) {
  AddBlock(300, 300, 100, 100);
  AddBlock(300, 420, 100, 40, 5);
  AddEnemy(520, 300, 20, 20, 2, 1);
  AddEnemy(520, 420, 30, 10, 2, 1);
  AddEnemy(440, 200, 20, 20, 3, 1);   // dying: no longer in the way
  AddEnemy(440, 520, 40, 40, 4, 16);  // the boss's wreck: still in the way
  bot::Ground ground;
  ground.Build();
  bot::Sight sight;
  sight.Look();
  std::vector<bot::Body> bodies;
  for (const bot::SeenEnemy& e : sight.enemies)
    if (e.solid) bodies.push_back({e.x / kFixed10, e.y / kFixed10, e.halfW, e.halfH});
  ASSERT_EQ(bodies.size(), 3u);

  struct Start {
    int32_t x, y;
  };
  const Start starts[] = {{420, 300}, {420, 380}, {480, 470}, {20, 20}, {1420, 1900}, {300, 365}};
  constexpr int kSteps = 40;
  for (const Start& s : starts) {
    for (int move = 0; move < bot::kMoves; move++) {
      for (bool special : {false, true}) {
        bot::Point path[kSteps];
        bot::TankModel::Predict(ground, bodies, {s.x * kFixed10, s.y * kFixed10}, move, special,
                                kSteps, path);
        PlaceTank(s.x, s.y);
        for (int i = 0; i < kSteps; i++) {
          gs.padBits = bot::MovePad(move) | (special ? kPadSpecial : 0);
          UpdateTank();
          ASSERT_EQ(path[i].x, player.rec.x)
              << s.x << "," << s.y << " move " << move << " special " << special << " frame " << i;
          ASSERT_EQ(path[i].y, player.rec.y)
              << s.x << "," << s.y << " move " << move << " special " << special << " frame " << i;
        }
      }
    }
  }
}

// Each move's pad turns the tank to the heading the model gives it, and the
// heading leads back to the move.
TEST_F(TankModelTest, MovesHeadWhereTheirPadsTurnTheTank) {
  EXPECT_EQ(bot::MoveHeading(0), -1);
  for (int move = 1; move < bot::kMoves; move++) {
    player.rec.hullAngle() = player.rec.turretAngle() = 0;
    gs.padBits = bot::MovePad(move);
    for (int i = 0; i < 8; i++) UpdateTank();
    EXPECT_EQ(player.rec.hullAngle(), bot::MoveHeading(move)) << move;
    EXPECT_EQ(bot::MoveOfHeading(bot::MoveHeading(move)), move);
    EXPECT_EQ(bot::MoveOfHeading(bot::MoveHeading(move) + kFullTurn), move);
  }
}

}  // namespace
