/*
 * Tests how tile codes turn into terrain blocks and how stage setup fills the tile grid, the
 * terrain list and the enemy list. The fixture resets the global game state and empties both lists
 * around each test, and the helpers copy a list into a vector in list order, so tests can check
 * order as well as content. A tile code is its block code times 100 plus a two-digit floor
 * picture, e.g. 10521 is block code 105 with floor 21. Spawn tables are checked for where they
 * end, how rank changes a row's type, and how grid units map to pixels.
 */
#include <gtest/gtest.h>

#include <vector>

#include "actors/fixed_math.h"
#include "run/stage_setup.h"
#include "world/actor_lists.h"
#include "world/game_state.h"
#include "world/terrain.h"
#include "world/terrain_tile.h"

namespace {

// Stored sides are twice the reach from the centre: a side of 100 px reaches 50 px, as the seam
// test's /2 shows.
struct Box {
  int32_t dx, dy, left, top, right, bottom, height;  // px from the tile centre
};

class TerrainTest : public ::testing::Test {
 protected:
  // Resetting gs clears stage tiles and rank left by earlier tests.
  void SetUp() override {
    BuildTrigTables();
    gs = GameState();
    terrain.Clear();
    enemyList.Clear();
  }
  void TearDown() override {
    terrain.Clear();
    enemyList.Clear();
  }
  static std::vector<ChikeiBlock*> Blocks() {
    std::vector<ChikeiBlock*> out;
    for (ChikeiBlock* b = terrain.head; b; b = b->next) out.push_back(b);
    return out;
  }
  static std::vector<CharaNode*> Enemies() {
    std::vector<CharaNode*> out;
    for (CharaNode* p = enemyList.head; p; p = p->next) out.push_back(p);
    return out;
  }
};

TEST_F(TerrainTest, EveryBlockCodeBuildsItsShapes) {
  struct Case {
    int32_t code;
    std::vector<Box> boxes;
  };
  const Box centre{0, 0, 100, 100, 100, 100, 10};
  const std::vector<Case> cases = {
      {101, {centre}},
      {102, {centre}},
      {109, {centre}},
      {110, {centre}},
      {111, {centre}},
      {112, {centre}},
      {129, {centre}},
      {103, {{0, 0, 100, 100, 140, 100, 10}}},
      {107, {{0, 0, 100, 100, 140, 100, 10}}},
      {132, {{0, 0, 100, 100, 140, 100, 10}}},
      {104, {{0, 0, 140, 100, 100, 100, 10}}},
      {108, {{0, 0, 140, 100, 100, 100, 10}}},
      {133, {{0, 0, 140, 100, 100, 100, 10}}},
      {105, {{0, 0, 100, 100, 100, 140, 10}}},
      {130, {{0, 0, 100, 100, 100, 140, 10}}},
      {106, {{0, 0, 100, 140, 100, 100, 10}}},
      {131, {{0, 0, 100, 140, 100, 100, 10}}},
      {113, {{0, 0, 110, 110, 110, 110, 10}}},
      {114, {{0, 0, 140, 78, 140, 78, 10}}},
      {115, {{0, 0, 140, 78, 140, 78, 10}}},
      {116, {{0, 0, 78, 140, 78, 140, 10}}},
      {117, {{0, 0, 78, 140, 78, 140, 10}}},
      {120, {{0, 0, 101, 96, 101, 96, 10}}},
      {121, {{0, 0, 96, 101, 96, 101, 10}}},
      {122, {{0, 0, 101, 96, 101, 140, 10}}},
      {123, {{0, 0, 101, 140, 101, 96, 10}}},
      {124, {{0, 0, 96, 101, 140, 101, 10}}},
      {125, {{0, 0, 140, 101, 96, 101, 10}}},
      {134, {{0, -30, 84, 45, 84, 45, 10}, {0, 30, 84, 45, 84, 45, 10}}},
      {135, {{-30, 0, 45, 84, 45, 84, 10}, {30, 0, 45, 84, 45, 84, 10}}},
      {136,
       {{-30, -30, 45, 45, 45, 45, 10},
        {-30, 30, 45, 45, 45, 45, 10},
        {30, -30, 45, 45, 45, 45, 10},
        {30, 30, 45, 45, 45, 45, 10}}},
      {137,
       {{-30, -30, 45, 45, 45, 45, 10},
        {-30, 30, 45, 45, 45, 45, 10},
        {30, -30, 45, 45, 45, 45, 10},
        {30, 30, 45, 45, 45, 45, 10}}},
      {201, {{0, 0, 110, 110, 110, 110, 5}}},
      {202, {{0, 0, 100, 100, 100, 100, 5}}},
  };
  // Tile (7, 11) has its centre at 7 × 120 + 60 = 900 and 11 × 120 + 60 = 1380 px.
  const int32_t col = 7, row = 11, cx = 7 * 120 + 60, cy = 11 * 120 + 60;
  for (const Case& c : cases) {
    // The floor picture never changes the blocks.
    for (int32_t floor : {0, 21, 99}) {
      terrain.Clear();
      // Block code and floor combine into a tile code, e.g. 103 and 21 give 10321.
      BuildTerrainTile(c.code * 100 + floor, col, row);
      auto blocks = Blocks();
      // Codes with several blocks must also build them in the listed order.
      ASSERT_EQ(blocks.size(), c.boxes.size()) << "code " << c.code;
      for (size_t i = 0; i < blocks.size(); i++) {
        const ChikeiBlock& b = *blocks[i];
        const Box& e = c.boxes[i];
        SCOPED_TRACE(testing::Message() << "code " << c.code << " block " << i);
        EXPECT_EQ(b.x, (cx + e.dx) * kFixed10);
        EXPECT_EQ(b.y, (cy + e.dy) * kFixed10);
        EXPECT_EQ(b.left, e.left * kFixed10);
        EXPECT_EQ(b.top, e.top * kFixed10);
        EXPECT_EQ(b.right, e.right * kFixed10);
        EXPECT_EQ(b.bottom, e.bottom * kFixed10);
        EXPECT_EQ(b.height, e.height);
        EXPECT_EQ(b.tag, 1);
        EXPECT_EQ(b.solid, 1);
      }
    }
  }
}

TEST_F(TerrainTest, CodesWithoutBlocksBuildNothing) {
  // Block codes that lie outside every range that builds, including negative ones.
  std::vector<int32_t> empty = {0,   1,   50,  100, 118, 119, 126, 127,  128,  138,
                                150, 199, 200, 203, 250, 299, 300, 1000, -101, -201};
  for (int32_t k : empty) {
    terrain.Clear();
    BuildTerrainTile(k * 100 + 7, 3, 4);
    EXPECT_EQ(terrain.head, nullptr) << "block code " << k;
  }
  terrain.Clear();
  // Block code 118 with floor 23: the top picture is 18, but it builds no block.
  BuildTerrainTile(11823, 0, 0);
  EXPECT_EQ(terrain.head, nullptr);
}

TEST_F(TerrainTest, TileCodesSplitIntoFloorTopAndBlocks) {
  struct Case {
    int32_t code, floor, top, blocks, height;
  };
  // For codes from 101 to 137 the expected top is the block code less 100 (137 gives 37); codes
  // from 200 up give 0, and a negative code gives all zeros.
  const Case cases[] = {
      {10521, 21, 5, 1, 10}, {20105, 5, 0, 1, 5},    {11823, 23, 18, 0, 0},
      {0, 0, 0, 0, 0},       {13736, 36, 37, 4, 10}, {20200, 0, 0, 1, 5},
      {10099, 99, 0, 0, 0},  {12900, 0, 29, 1, 10},  {-10521, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    terrain.Clear();
    BuildTerrainTile(c.code, 0, 0);
    auto blocks = Blocks();
    EXPECT_EQ(TileFloor(c.code), c.floor) << c.code;
    EXPECT_EQ(TileTop(c.code), c.top) << c.code;
    ASSERT_EQ(static_cast<int32_t>(blocks.size()), c.blocks) << c.code;
    for (ChikeiBlock* b : blocks) EXPECT_EQ(b->height, c.height) << c.code;
  }
}

TEST_F(TerrainTest, JoinedTilesMakeOneUnbrokenEdge) {
  struct Case {
    int32_t upperCode, lowerCode;
    bool joined;
  };
  // 105 reaches 70 px down to meet a neighbour's 50 px half (or its own
  // 70 px reach when that joins upwards); two plain tiles leave 20 px open.
  const Case cases[] = {{10521, 10621, true},
                        {10521, 10521, true},
                        {10121, 10621, true},
                        {10121, 10121, false},
                        {10621, 10521, false}};
  // Row 6 starts at 6 × 120 = 720 px, where row 5 ends.
  const int32_t seam = 6 * 120;
  for (const Case& c : cases) {
    terrain.Clear();
    BuildTerrainTile(c.upperCode, 3, 5);
    BuildTerrainTile(c.lowerCode, 3, 6);
    auto blocks = Blocks();
    ASSERT_EQ(blocks.size(), 2u);
    const ChikeiBlock& upper = *blocks[0];
    const ChikeiBlock& lower = *blocks[1];
    SCOPED_TRACE(testing::Message() << c.upperCode << " over " << c.lowerCode);
    // Upper 105 at row 5 reaches 660 + 70 = 730 px; lower 106 at row 6 reaches up to 780 - 70 =
    // 710, so they overlap. Two 101 tiles reach 710 and 730, leaving the 20 px gap.
    EXPECT_EQ(upper.y + upper.bottom / 2 >= lower.y - lower.top / 2, c.joined);
    // Anything wider than a point crossing the seam is stopped all the way.
    const int32_t x = (3 * 120 + 60) * kFixed10;
    bool gap = false;
    // Probes every pixel from 690 to 750 with a 1 by 1 margin on the tile's centre column.
    for (int32_t py = seam - 30; py <= seam + 30; py++) {
      gap = gap ||
            !(InBlock(upper, x, py * kFixed10, 1, 1) || InBlock(lower, x, py * kFixed10, 1, 1));
    }
    EXPECT_EQ(gap, !c.joined);
  }
  terrain.Clear();
  BuildTerrainTile(10521, 3, 5);
  // Alone, 105 at row 5 spans 610 to 730 px: 50 px up from its 660 px centre and 70 px down.
  EXPECT_EQ(terrain.head->y + terrain.head->bottom / 2, (seam + 10) * kFixed10);
  EXPECT_EQ(terrain.head->y - terrain.head->top / 2, (seam - 110) * kFixed10);
}

TEST_F(TerrainTest, StageTerrainCopiesTheGridAndBuildsInRowOrder) {
  // A value the copy must overwrite, which shows the grid really was written.
  gs.stageTiles[0][0] = 777;
  BuildStageTerrain(1);
  const int32_t* map = StageMap[0];
  int expectBlocks = 0;
  for (int r = 0; r < kMapRows; r++)
    for (int c = 0; c < kMapCols; c++) {
      EXPECT_EQ(gs.stageTiles[r][c], map[r * kMapCols + c]) << r << ", " << c;
      // Each tile whose block code is 101 or more is counted as one block.
      if (map[r * kMapCols + c] / 100 >= 101) expectBlocks++;
    }
  auto blocks = Blocks();
  ASSERT_EQ(static_cast<int>(blocks.size()), expectBlocks);
  // Row-major: tile (1, 1) first, then (2, 1); the last is (7, 12).
  EXPECT_EQ(blocks[0]->x, 180 * kFixed10);
  EXPECT_EQ(blocks[0]->y, 180 * kFixed10);
  EXPECT_EQ(blocks[1]->x, 300 * kFixed10);
  EXPECT_EQ(blocks[1]->y, 180 * kFixed10);
  EXPECT_EQ(blocks.back()->x, (7 * 120 + 60) * kFixed10);
  EXPECT_EQ(blocks.back()->y, (12 * 120 + 60) * kFixed10);
  // Each block must come strictly after the one before, first by y, then by x.
  for (size_t i = 1; i < blocks.size(); i++) {
    bool ordered = blocks[i]->y > blocks[i - 1]->y ||
                   (blocks[i]->y == blocks[i - 1]->y && blocks[i]->x > blocks[i - 1]->x);
    EXPECT_TRUE(ordered) << i;
  }
}

TEST_F(TerrainTest, UnknownStageNumbersBuildAndPlaceNothing) {
  for (int32_t stage : {0, -1, 14, 1000}) {
    // Out-of-range stages must leave the grid alone, so this value has to survive.
    gs.stageTiles[3][4] = 4242;
    BuildStageTerrain(stage);
    PlaceStageEnemies(stage);
    EXPECT_EQ(terrain.head, nullptr) << stage;
    EXPECT_EQ(enemyList.head, nullptr) << stage;
    EXPECT_EQ(gs.stageTiles[3][4], 4242) << stage;
  }
}

TEST_F(TerrainTest, StageOnePlacesItsRowsInOrder) {
  PlaceStageEnemies(1);
  auto enemies = Enemies();
  const int32_t expectType[] = {1, 1, 8, 1, 1, 8, 1, 1, 1, 8, 3, 3, 3, 3};
  ASSERT_EQ(enemies.size(), 14u);
  for (size_t i = 0; i < enemies.size(); i++) EXPECT_EQ(enemies[i]->type, expectType[i]) << i;
  // Row 0 (1, 100, 60, 256): 630, 390 px facing down.
  EXPECT_EQ(enemies[0]->x, 630 * kFixed10);
  EXPECT_EQ(enemies[0]->y, 390 * kFixed10);
  EXPECT_EQ(enemies[0]->angle, 256);
  EXPECT_EQ(enemies[0]->state, kStateNew);
  // Row 12 (3, 80, 130, 512).
  EXPECT_EQ(enemies[12]->x, 510 * kFixed10);
  EXPECT_EQ(enemies[12]->y, 810 * kFixed10);
  EXPECT_EQ(enemies[12]->angle, 512);
}

TEST_F(TerrainTest, SpawnTableEndsAtItsFirstEmptyRow) {
  struct Case {
    const char* name;
    std::vector<SpawnEntry> rows;  // padded with zero rows to 128
    int32_t rank;
    int32_t expectLength;
    std::vector<int32_t> expectTypes;
  };
  // A row with kind 0 still counts toward the length while its last field names a type, and is
  // placed as that type at rank 40 but not at rank 0. A kind-0 row whose last field is 0 ends the
  // table, as does a negative kind.
  const std::vector<Case> cases = {
      {"kind 0 with an upgrade does not end it",
       {{1, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 3, 5}, {2, 0, 0, 0, 0, 0}},
       0,
       3,
       {1, 2}},
      {"the same row upgraded",
       {{1, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 3, 5}, {2, 0, 0, 0, 0, 0}},
       40,
       3,
       {1, 5, 2}},
      {"an empty row ends it",
       {{1, 0, 0, 0, 0, 0}, {0, 5, 5, 0, 3, 0}, {2, 0, 0, 0, 0, 0}},
       40,
       1,
       {1}},
      {"negative kinds end it", {{-1, 0, 0, 0, 2, -4}, {2, 0, 0, 0, 0, 0}}, 40, 0, {}},
      {"the first row may end it", {{0, 0, 0, 0, 0, 0}, {3, 0, 0, 0, 0, 0}}, 0, 0, {}},
  };
  for (const Case& c : cases) {
    enemyList.Clear();
    gs.rank = c.rank;
    // The padding rows are all zero, so at the latest each table ends on the first of them.
    std::vector<SpawnEntry> table(kSpawnRows, SpawnEntry{});
    std::copy(c.rows.begin(), c.rows.end(), table.begin());
    EXPECT_EQ(SpawnTableLength(table.data()), c.expectLength) << c.name;
    PlaceSpawnTable(table.data());
    std::vector<int32_t> types;
    for (CharaNode* e : Enemies()) types.push_back(e->type);
    EXPECT_EQ(types, c.expectTypes) << c.name;
  }
}

TEST_F(TerrainTest, FullTableIsReadToTheEnd) {
  std::vector<SpawnEntry> table(kSpawnRows + 1, SpawnEntry{});
  for (int i = 0; i < kSpawnRows; i++) table[i] = {1 + i % 16, i, 2 * i, 0, 0, 0};
  table[kSpawnRows] = {5, 0, 0, 0, 0, 0};  // beyond the table: never read
  EXPECT_EQ(SpawnTableLength(table.data()), kSpawnRows);
  PlaceSpawnTable(table.data());
  auto enemies = Enemies();
  ASSERT_EQ(static_cast<int>(enemies.size()), kSpawnRows);
  // Row 127 gives type 1 + 127 % 16 = 16 at grid (127, 254), i.e. 792 and 1554 px.
  EXPECT_EQ(enemies.back()->type, 1 + 127 % 16);
  EXPECT_EQ(enemies.back()->x, (6 * 127 + 30) * kFixed10);
  EXPECT_EQ(enemies.back()->y, (6 * 254 + 30) * kFixed10);
}

TEST_F(TerrainTest, GridUnitsArePixelsOfSixPlusThirty) {
  struct Case {
    int32_t grid, px;
  };
  // Pixel = grid × 6 + 30, e.g. 235 gives 1440. Grid -5 lands exactly on 0, so that case shows no
  // clamping.
  const Case cases[] = {{0, 30}, {1, 36}, {100, 630}, {235, 1440}, {315, 1920}, {-5, 0}};
  for (const Case& c : cases) {
    enemyList.Clear();
    std::vector<SpawnEntry> table(kSpawnRows, SpawnEntry{});
    table[0] = {1, c.grid, c.grid, 0, 0, 0};
    PlaceSpawnTable(table.data());
    ASSERT_NE(enemyList.head, nullptr);
    EXPECT_EQ(enemyList.head->x, c.px * kFixed10) << c.grid;
    EXPECT_EQ(enemyList.head->y, c.px * kFixed10) << c.grid;
  }
}

}  // namespace
