// Guards the stage tables: every stage against its outline and the placement
// rules of level design.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "actors/fixed_math.h"
#include "run/stage_setup.h"
#include "world/terrain.h"
#include "world/terrain_tile.h"

namespace {

using Codes = std::set<int32_t>;
using Upgrades = std::set<std::pair<int32_t, int32_t>>;  // (level, kind)

// Adds every code from `from` to `to` inclusive to `more` and returns it, so ranges nest: Range(6,
// 12, Range(16, 21)) holds 6..12 and 16..21.
Codes Range(int32_t from, int32_t to, Codes more = {}) {
  for (int32_t i = from; i <= to; i++) more.insert(i);
  return more;
}

// Works like Range, but builds (level, kind) pairs that all share one kind.
Upgrades UpgradeRange(int32_t from, int32_t to, int32_t kind, Upgrades more = {}) {
  for (int32_t i = from; i <= to; i++) more.insert({i, kind});
  return more;
}

// What a stage must contain: its row count, the kinds its nonzero rows place, the (level, kind)
// upgrades of rows at level 2 or higher, and the block and floor codes split out of its map tiles.
struct Outline {
  int32_t rows;
  Codes kinds;
  Upgrades upgrades;
  Codes blockCodes;
  Codes floors;
};

const Outline& OutlineOf(int stage) {
  static const Outline outlines[kStageCount] = {
      {14, {1, 3, 8}, {}, Range(101, 106), Range(6, 12, Range(16, 21))},
      {14, {1, 2, 3, 8}, {}, Range(101, 106), Range(6, 9, Range(17, 21, {13, 15}))},
      {13, {1, 3, 4, 5, 8}, {{2, 9}}, Range(101, 104), Range(13, 21, {6, 7})},
      {25, Range(1, 6), {{2, 10}, {3, 9}, {3, 10}}, Range(107, 112, {201}), Range(1, 5)},
      {2, {7}, {}, Range(107, 112, {201}), Range(1, 5)},
      {24, {1, 3, 5, 7, 8}, {{2, 5}, {3, 5}, {3, 9}, {4, 9}}, Range(107, 112), Range(1, 4)},
      {38, {1, 2, 3, 8, 11}, UpgradeRange(2, 5, 9), Range(129, 135), Range(31, 35)},
      {24,
       {3, 6, 8, 9, 11},
       {{2, 10}, {3, 9}, {4, 10}, {6, 9}, {7, 11}},
       Range(129, 137, {202}),
       Range(1, 4, Range(31, 36))},
      {30, {1, 3, 8, 9, 11, 12}, {{3, 3}, {5, 8}, {6, 9}, {7, 11}}, Range(134, 137), Range(31, 35)},
      {38,
       {1, 2, 5, 9, 13},
       UpgradeRange(2, 6, 13, UpgradeRange(2, 7, 14)),
       Range(120, 128),
       Range(24, 30, {1})},
      {4, {15}, {}, Range(107, 112, Range(120, 128)), Range(1, 4, Range(24, 28))},
      {10, {4, 7, 11, 12}, {}, Range(120, 128), Range(24, 30, {1, 3})},
      {1, {16}, {}, Range(107, 119), Range(1, 4, {22, 23})},
  };
  // Precondition: stage runs from 1 to kStageCount, which is what the parameterised suite passes.
  return outlines[stage - 1];
}

// Collision sizes (hitW, hitH) each kind takes at its set-up.
struct Size {
  int32_t w, h;
};
// Indexed by kind, 0 to 16. Kind 0 has no size, and kind 16 is the only one that is not square
// (114 by 66). The sizes serve as the collision margins around an enemy's centre.
Size KindSize(int32_t kind) {
  static const Size sizes[17] = {{0, 0},   {16, 16}, {32, 32}, {32, 32}, {52, 52}, {42, 42},
                                 {32, 32}, {52, 52}, {24, 24}, {26, 26}, {38, 38}, {41, 41},
                                 {50, 50}, {32, 32}, {42, 42}, {50, 50}, {114, 66}};
  return sizes[kind];
}

// These kinds are checked as riding along an axis, not just by the room ahead of their heading.
bool IsRailUnit(int32_t kind) {
  return kind == 4 || kind == 5 || kind == 7 || kind == 12 || kind == 14;
}

// The kinds a row can place, whatever the level.
std::vector<int32_t> RowKinds(const SpawnEntry& e) {
  // Returns the row's own kind if it is nonzero, plus its upgrade kind when the row is at level 2
  // or higher and the upgrade differs. A level 2 row of kind 0 upgrading to 5 yields just {5}.
  std::vector<int32_t> kinds;
  if (e.type > 0) kinds.push_back(e.type);
  // The unsigned cast makes a negative level compare as huge, so such a row still counts its
  // upgrade kind.
  if (static_cast<uint32_t>(e.upgradeLevel) >= 2 && e.upgradeType > 0 && e.upgradeType != e.type) {
    kinds.push_back(e.upgradeType);
  }
  return kinds;
}

// Parameterised by stage number. SetUp loads the stage's map and spawn table and builds its
// terrain into the global terrain list one tile at a time.
class StageDataTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    BuildTrigTables();
    stage = GetParam();
    map = StageMap[stage - 1];
    table = StageSpawnTable[stage - 1];
    rows = SpawnTableLength(table);
    terrain.Clear();
    for (int32_t r = 0; r < kMapRows; r++)
      for (int32_t c = 0; c < kMapCols; c++) {
        // A tile counts as blocked when building it appended at least one block, which shows as
        // the tail moving.
        ChikeiBlock* before = terrain.tail;
        BuildTerrainTile(map[r * kMapCols + c], c, r);
        tileBlocked[r][c] = terrain.tail != before;
      }
  }
  // Clearing the terrain lets the next stage start with no blocks.
  void TearDown() override { terrain.Clear(); }

  // Whole pixels; true when the point grown by the margins touches a block.
  static bool HitsTerrain(int32_t x, int32_t y, int32_t mx, int32_t my, bool tallOnly = false) {
    // Positions and margins come in whole pixels and are scaled by kFixed10 for InBlock; only
    // solid blocks count.
    for (ChikeiBlock* b = terrain.head; b; b = b->next) {
      if (tallOnly && b->height < 10) continue;
      if (b->solid && InBlock(*b, x * kFixed10, y * kFixed10, mx * kFixed10, my * kFixed10))
        return true;
    }
    return false;
  }
  int32_t Tile(int32_t col, int32_t row) const { return map[row * kMapCols + col]; }
  bool TileHasBlocks(int32_t col, int32_t row) const {
    // Cells off the grid count as blocked, so a wall at the map edge may join toward the edge.
    if (col < 0 || col >= kMapCols || row < 0 || row >= kMapRows) return true;
    return tileBlocked[row][col];
  }
  // Pixels an enemy of the given margins travels from (x, y) along a unit
  // step before terrain or the world edge stops it, up to limit.
  static int32_t FreeRun(int32_t x, int32_t y, double dx, double dy, Size m, int32_t limit) {
    // Steps d pixels along (dx, dy), rounding each point, and returns the last free distance. The
    // enemy with its margins must stay inside the 1440 by 1920 pixel world.
    for (int32_t d = 1; d <= limit; d++) {
      int32_t px = x + static_cast<int32_t>(std::lround(dx * d));
      int32_t py = y + static_cast<int32_t>(std::lround(dy * d));
      if (px - m.w < 0 || px + m.w > 1440 || py - m.h < 0 || py + m.h > 1920) return d - 1;
      if (HitsTerrain(px, py, m.w, m.h)) return d - 1;
    }
    return limit;
  }

  int stage = 0;
  const int32_t* map = nullptr;
  const SpawnEntry* table = nullptr;
  int32_t rows = 0;
  // One flag per map tile, filled in SetUp.
  bool tileBlocked[kMapRows][kMapCols] = {};
};

// Compares the table and map against OutlineOf: the row count, kinds and upgrades, type 0..16 and
// level 0..8 on each row, all-zero rows past the end, and the block and floor codes.
TEST_P(StageDataTest, KeepsItsOutline) {
  const Outline& o = OutlineOf(stage);
  EXPECT_EQ(rows, o.rows);
  Codes kinds;
  Upgrades upgrades;
  for (int32_t i = 0; i < rows; i++) {
    const SpawnEntry& e = table[i];
    if (e.type > 0) kinds.insert(e.type);
    // Pairs are recorded for kind 0 rows too, since an upgrade is the only enemy such a row can
    // place.
    if (e.upgradeLevel >= 2) upgrades.insert({e.upgradeLevel, e.upgradeType});
    EXPECT_GE(e.type, 0) << "row " << i;
    EXPECT_LE(e.type, 16) << "row " << i;
    EXPECT_GE(e.upgradeLevel, 0) << "row " << i;
    EXPECT_LE(e.upgradeLevel, 8) << "row " << i;
  }
  EXPECT_EQ(kinds, o.kinds);
  EXPECT_EQ(upgrades, o.upgrades);
  // Nothing is left behind the end row.
  for (int32_t i = rows; i < kSpawnRows; i++) {
    // Every row past the counted length must be all zero.
    const SpawnEntry& e = table[i];
    EXPECT_TRUE(e.type == 0 && e.gridX == 0 && e.gridY == 0 && e.angle == 0 &&
                e.upgradeLevel == 0 && e.upgradeType == 0)
        << "row " << i;
  }
  Codes blockCodes, floors;
  for (int32_t i = 0; i < kMapTiles; i++) {
    int32_t code = map[i];
    EXPECT_GE(code, 0) << "tile " << i;
    // A tile code holds its block code in the hundreds and its floor code in the last two digits:
    // 10521 is block 105 on floor 21.
    if (code / 100 > 0) blockCodes.insert(code / 100);
    if (code % 100 > 0) floors.insert(code % 100);
  }
  EXPECT_EQ(blockCodes, o.blockCodes);
  EXPECT_EQ(floors, o.floors);
}

// Samples every 4 px within 60 px of the start and requires each point to clear terrain with 16 px
// margins. The start must also lie on a nonzero floor, and every spawn row must be at least 240 px
// away.
TEST_P(StageDataTest, StartPointIsOpenWithRoomAllRound) {
  const StartPoint s = StageStart[stage - 1];
  for (int32_t dy = -60; dy <= 60; dy += 4)
    for (int32_t dx = -60; dx <= 60; dx += 4)
      EXPECT_FALSE(HitsTerrain(s.x + dx, s.y + dy, 16, 16))
          << "blocked at " << s.x + dx << ", " << s.y + dy;
  // Tiles are 120 px square, so dividing a pixel position by 120 gives the column or row.
  EXPECT_GT(TileFloor(Tile(s.x / 120, s.y / 120)), 0) << "start on a black tile";
  for (int32_t i = 0; i < rows; i++) {
    int32_t x = SpawnPixel(table[i].gridX), y = SpawnPixel(table[i].gridY);
    // The distance is truncated to whole pixels before the 240 comparison.
    int32_t d = static_cast<int32_t>(std::hypot(x - s.x, y - s.y));
    EXPECT_GE(d, 240) << "row " << i << " waits on top of the start point";
  }
}

TEST_P(StageDataTest, EnemiesStandOnOpenGroundClearOfEachOther) {
  for (int32_t i = 0; i < rows; i++) {
    const SpawnEntry& e = table[i];
    const int32_t x = SpawnPixel(e.gridX), y = SpawnPixel(e.gridY);
    // Spawn pixels must lie strictly inside the world. The ASSERT ends the test so that the tile
    // lookups below stay inside the map.
    ASSERT_TRUE(x > 0 && x < 1440 && y > 0 && y < 1920) << "row " << i;
    EXPECT_GT(TileFloor(Tile(x / 120, y / 120)), 0) << "row " << i << " on a black tile";
    EXPECT_TRUE(e.angle >= 0 && e.angle < kFullTurn) << "row " << i;
    for (int32_t kind : RowKinds(e)) {
      Size s = KindSize(kind);
      // Every kind the row can place, its own or its upgrade, must clear terrain and the world
      // edge using its full size as the margin.
      EXPECT_FALSE(HitsTerrain(x, y, s.w, s.h)) << "row " << i << " kind " << kind;
      EXPECT_TRUE(x - s.w >= 0 && x + s.w <= 1440 && y - s.h >= 0 && y + s.h <= 1920)
          << "row " << i << " kind " << kind;
    }
    // Each row is paired once with every row before it. The distance needed is the largest, over
    // all kinds either row can place, of the two kinds' larger sizes added together. Kind 1 (16)
    // beside kind 3 (32) must be at least 48 px apart, compared squared to avoid a square root.
    for (int32_t j = 0; j < i; j++) {
      const SpawnEntry& f = table[j];
      int32_t r = 0;
      for (int32_t a : RowKinds(e))
        for (int32_t b : RowKinds(f))
          r = std::max(
              r, std::max(KindSize(a).w, KindSize(a).h) + std::max(KindSize(b).w, KindSize(b).h));
      int32_t dx = x - SpawnPixel(f.gridX), dy = y - SpawnPixel(f.gridY);
      EXPECT_GE(dx * dx + dy * dy, r * r) << "rows " << j << " and " << i << " overlap";
    }
  }
}

// Checks each heading against the room ahead. Rail units need a corridor along their axis, kinds
// 15 and 16 need 120 px to patrol, and kinds 1 and 9 need 60 clear px ahead.
TEST_P(StageDataTest, EnemiesFaceWhereTheyCanMove) {
  for (int32_t i = 0; i < rows; i++) {
    const SpawnEntry& e = table[i];
    const int32_t x = SpawnPixel(e.gridX), y = SpawnPixel(e.gridY);
    for (int32_t kind : RowKinds(e)) {
      Size s = KindSize(kind);
      SCOPED_TRACE(testing::Message() << "row " << i << " kind " << kind);
      // Dividing by 128.0 gives the per-pixel step FreeRun takes.
      double dx = CosTable[e.angle] / 128.0, dy = SinTable[e.angle] / 128.0;
      if (IsRailUnit(kind)) {
        // Along an axis they may ride, with a stretch of corridor to ride on.
        bool vertical = e.angle == 256 || (e.angle == 768 && (kind == 7 || kind == 12));
        EXPECT_TRUE(vertical || e.angle == 0 || e.angle == 512) << "heading " << e.angle;
        int32_t ax = vertical ? 0 : 1, ay = vertical ? 1 : 0;
        // Kinds 5 and 14 use half their size as the margin, and the others their full size: kind 4
        // (52) gets 52, kind 5 (42) gets 21.
        int32_t scale = kind == 5 || kind == 14 ? 1 : 2;
        Size m{s.w * scale / 2, s.h * scale / 2};
        // The free run is measured both ways along the axis, each capped at 240. The total reaches
        // at most 480 and must be at least one tile, 120 px.
        int32_t run = FreeRun(x, y, ax, ay, m, 240) + FreeRun(x, y, -ax, -ay, m, 240);
        EXPECT_GE(run, 120) << "corridor too short";
      } else if (kind == 15 || kind == 16) {
        // Patrols start forwards and turn back when blocked.
        EXPECT_GE(FreeRun(x, y, dx, dy, s, 240), 120) << "no room to patrol";
      } else if (kind == 1 || kind == 9) {
        // Drives straight on until engaged.
        EXPECT_GE(FreeRun(x, y, dx, dy, s, 60), 60) << "faces a wall";
      }
    }
  }
}

TEST_P(StageDataTest, EveryEnemyCanBeReachedFromTheStart) {
  // Where the tank can drive, on a 6 px lattice: 16 px from the world edge
  // and 16 px from every block.
  const int32_t step = 6, w = 1440 / step + 1, h = 1920 / step + 1;
  // The lattice is 241 by 321 points (1440/6+1 by 1920/6+1), stored row by row with index j*w+i.
  std::vector<char> open(static_cast<size_t>(w) * h), seen(open.size());
  for (int32_t j = 0; j < h; j++)
    for (int32_t i = 0; i < w; i++) {
      int32_t x = i * step, y = j * step;
      open[j * w + i] = x > 16 && x < 1424 && y > 16 && y < 1904 && !HitsTerrain(x, y, 16, 16);
    }
  const StartPoint s = StageStart[stage - 1];
  // The start's pixel position is rounded down to its lattice point.
  std::vector<int32_t> todo = {(s.y / step) * w + s.x / step};
  // Without an open start point, nothing could be reached.
  ASSERT_TRUE(open[todo[0]]);
  seen[todo[0]] = 1;
  while (!todo.empty()) {
    int32_t k = todo.back();
    todo.pop_back();
    int32_t i = k % w, j = k / w;
    const int32_t next[4][2] = {{i + 1, j}, {i - 1, j}, {i, j + 1}, {i, j - 1}};
    for (const auto& n : next) {
      if (n[0] < 0 || n[0] >= w || n[1] < 0 || n[1] >= h) continue;
      int32_t nk = n[1] * w + n[0];
      if (open[nk] && !seen[nk]) {
        seen[nk] = 1;
        todo.push_back(nk);
      }
    }
  }
  // Within a full bomb throw (the reticle reaches 242 px) of somewhere the
  // tank can drive.
  for (int32_t r = 0; r < rows; r++) {
    const int32_t x = SpawnPixel(table[r].gridX), y = SpawnPixel(table[r].gridY);
    bool reached = false;
    for (int32_t j = 0; j < h && !reached; j++)
      for (int32_t i = 0; i < w && !reached; i++) {
        if (!seen[j * w + i]) continue;
        int32_t dx = i * step - x, dy = j * step - y;
        // Compared squared against 240 px.
        reached = dx * dx + dy * dy <= 240 * 240;
      }
    EXPECT_TRUE(reached) << "row " << r << " at " << x << ", " << y;
  }
}

// A wall code that joins a neighbour must have blocks on that side. Codes 103, 107, 132 and 124
// join right; 104, 108, 133 and 125 join left; 105, 130 and 122 join down; 106, 131 and 123 join
// up. Codes 114 and 115 join both sideways, and 116 and 117 join both vertically.
TEST_P(StageDataTest, JoinedWallsMeetAWall) {
  for (int32_t row = 0; row < kMapRows; row++)
    for (int32_t col = 0; col < kMapCols; col++) {
      int32_t k = Tile(col, row) / 100;
      std::vector<std::pair<int32_t, int32_t>> joins;
      if (k == 103 || k == 107 || k == 132 || k == 124) joins = {{1, 0}};
      if (k == 104 || k == 108 || k == 133 || k == 125) joins = {{-1, 0}};
      if (k == 105 || k == 130 || k == 122) joins = {{0, 1}};
      if (k == 106 || k == 131 || k == 123) joins = {{0, -1}};
      if (k == 114 || k == 115) joins = {{1, 0}, {-1, 0}};
      if (k == 116 || k == 117) joins = {{0, 1}, {0, -1}};
      for (auto [dx, dy] : joins)
        EXPECT_TRUE(TileHasBlocks(col + dx, row + dy))
            << "tile " << col << ", " << row << " (" << k << ") juts into open ground";
    }
}

TEST_P(StageDataTest, LowBlocksUseTheLowObstacleFloor) {
  // Low blocks draw no top, so their floor picture shows the obstacle.
  for (int32_t i = 0; i < kMapTiles; i++) {
    int32_t k = map[i] / 100, f = map[i] % 100;
    // Checked both ways: block 201 appears exactly on floor 5, and block 202 exactly on floor 36.
    EXPECT_EQ(k == 201, f == 5) << "tile " << i;
    EXPECT_EQ(k == 202, f == 36) << "tile " << i;
  }
}

// Pins whole rows at chosen places, so that any edit to those rows shows up here.
TEST(StageTables, TellingRowsAreKept) {
  struct Case {
    int stage, row;
    SpawnEntry e;
  };
  const Case cases[] = {{1, 0, {1, 100, 60, 256, 0, 0}}, {1, 13, {3, 150, 130, 512, 0, 0}},
                        {3, 7, {1, 85, 125, 256, 2, 9}}, {6, 3, {0, 125, 90, 256, 2, 5}},
                        {7, 15, {2, 45, 190, 0, 1, 9}},  {13, 0, {16, 115, 95, 256, 0, 0}}};
  for (const Case& c : cases) {
    const SpawnEntry& e = StageSpawnTable[c.stage - 1][c.row];
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << " row " << c.row);
    EXPECT_EQ(e.type, c.e.type);
    EXPECT_EQ(e.gridX, c.e.gridX);
    EXPECT_EQ(e.gridY, c.e.gridY);
    EXPECT_EQ(e.angle, c.e.angle);
    EXPECT_EQ(e.upgradeLevel, c.e.upgradeLevel);
    EXPECT_EQ(e.upgradeType, c.e.upgradeType);
  }
}

TEST(StageTables, StageOneGridIsTheFortress) {
  // Spot checks of the fixed grid: the corners of its walls and yard.
  struct Case {
    int col, row, code;
  };
  // Each code is read at StageMap[0][row * kMapCols + col]; code 0 has neither a block nor a
  // floor.
  const Case cases[] = {{0, 0, 0},   {1, 1, 10521},  {5, 1, 10321}, {2, 2, 11},    {4, 4, 10},
                        {7, 4, 12},  {8, 10, 10121}, {3, 11, 19},   {8, 11, 20},   {3, 13, 18},
                        {8, 13, 17}, {10, 13, 21},   {11, 15, 0},   {6, 12, 10421}};
  for (const Case& c : cases)
    EXPECT_EQ(StageMap[0][c.row * kMapCols + c.col], c.code) << c.col << ", " << c.row;
}

// Sums the hit points of each row's own kind, so upgrades and kind 0 rows add nothing. The hp
// table is indexed by kind.
TEST(StageTables, DifficultyRisesWithinEachGroup) {
  // Measured by the hit points placed at the lowest level; turrets and fire
  // patterns come on top, so only the rise within a group of one look and
  // the boss stage's lead are checked.
  static const int32_t hp[17] = {0,   200, 600,  400,  6000, 400, 400,  6000, 320,
                                 240, 420, 3000, 6000, 400,  400, 6000, 54000};
  auto total = [](int stage) {
    int32_t sum = 0;
    const SpawnEntry* t = StageSpawnTable[stage - 1];
    for (int32_t i = 0; i < SpawnTableLength(t); i++)
      if (t[i].type > 0) sum += hp[t[i].type];
    return sum;
  };
  // Only the first and last stage of each group are compared; the middle stage is not.
  const int groups[][2] = {{1, 3}, {4, 6}, {7, 9}, {10, 12}};
  for (const auto& g : groups)
    EXPECT_LT(total(g[0]), total(g[1])) << "stages " << g[0] << ".." << g[1];
  // Stage 13 must total more than every other stage.
  for (int s = 1; s < kStageCount; s++) EXPECT_GT(total(13), total(s)) << "stage " << s;
}

// One instance per stage, 1 to kStageCount, named Stage1, Stage2 and so on.
INSTANTIATE_TEST_SUITE_P(AllStages, StageDataTest, ::testing::Range(1, kStageCount + 1),
                         [](const testing::TestParamInfo<int>& info) {
                           return "Stage" + std::to_string(info.param);
                         });

}  // namespace
