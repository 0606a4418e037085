/*
 * Checks that ResetGameState returns every piece of global state to how the program starts: gs,
 * the replay buffer, the object lists, the terrain, the shot table, the trig tables and the six
 * controllers. Fresh values are captured first, then each piece is dirtied. After the reset each
 * piece is compared by bytes, by vector equality or through StateHash.
 */
#include "run/game_objects.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <vector>

#include "frame/replay.h"
#include "game_fixture.h"
#include "run/state_hash.h"

namespace {

using GameObjectsTest = GameTest;

// Compares whole objects byte for byte with memcmp, so padding bytes count too, and Record must be
// trivially copyable for the result to mean anything.
template <class Record>
bool SameBytes(const Record& a, const Record& b) {
  return std::memcmp(&a, &b, sizeof(Record)) == 0;
}

// Whatever a run or a test leaves in any piece of the game's state, the reset
// gives back the state the program started with.
TEST_F(GameObjectsTest, ResetGameStateUndoesEveryPieceOfState) {
  // A default-built GameState, made once, is the state the program starts with.
  static const GameState kFreshState;
  // Hashed before anything is dirtied, so this is the hash of a fresh start.
  const uint64_t freshHash = StateHash();
  // What the game needs of the tables and the controllers.
  BuildTrigTables();
  WireControllers();
  const std::vector<int32_t> sin(std::begin(SinTable), std::end(SinTable));
  const std::vector<int32_t> cos(std::begin(CosTable), std::end(CosTable));
  const EnemyController enemies = enemyController;
  const TurretController turrets = turretController;
  const BulletController bullets = bulletController;
  const ExplosionController explosions = explosionController;
  const ItemController items = itemController;
  const GrenadeController grenades = grenadeController;
  ASSERT_TRUE(SameBytes(gs, kFreshState));

  gs.score = 1200;
  gs.sndHit = 3;
  gs.lastFrameMs = 99;
  RecordReplayByte(40, 7);
  player.rec.x = 5;
  for (cChara* list : {&enemyList, &turretList, &bulletList, &effectList, &itemList, &grenadeList})
    list->Append(new CharaNode{});
  terrain.Append(new ChikeiBlock{});
  shots.state[kShotEntries - 1] = 1;
  // Two table entries and every controller are cleared, so only a reset that rebuilds them passes.
  SinTable[100] = CosTable[300] = 0;
  enemyController = {};
  turretController = {};
  bulletController = {};
  explosionController = {};
  itemController = {};
  grenadeController = {};
  // Advances the random state, so the reset has that to undo as well.
  NextRandom();

  ResetGameState();
  EXPECT_TRUE(SameBytes(gs, kFreshState));
  // Every replay byte, including the one written at 40, must be zero after the reset.
  EXPECT_TRUE(ReplayFileBytes() == std::vector<unsigned char>(kReplayBytes, 0));
  EXPECT_EQ(StateHash(), freshHash);
  EXPECT_EQ(std::vector<int32_t>(std::begin(SinTable), std::end(SinTable)), sin);
  EXPECT_EQ(std::vector<int32_t>(std::begin(CosTable), std::end(CosTable)), cos);
  EXPECT_TRUE(SameBytes(enemyController, enemies));
  EXPECT_TRUE(SameBytes(turretController, turrets));
  EXPECT_TRUE(SameBytes(bulletController, bullets));
  EXPECT_TRUE(SameBytes(explosionController, explosions));
  EXPECT_TRUE(SameBytes(itemController, items));
  EXPECT_TRUE(SameBytes(grenadeController, grenades));
}

}  // namespace
