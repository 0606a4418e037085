#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "run/stage_setup.h"
#include "world/fixed10.h"
#include "world/game_state.h"
#include "world/stage_data.h"
#include "world/terrain.h"
#include "world/terrain_map.h"

namespace {

// What Blocks means: a walk over every block of the list.
bool Walk(int32_t px, int32_t py, int32_t mx, int32_t my, int32_t minHeight) {
  for (const ChikeiBlock* b = terrain.head; b; b = b->next)
    if (b->solid && b->height >= minHeight && InBlock(*b, px, py, mx, my)) return true;
  return false;
}

// Points around every block's edges and on the map's square edges, one
// Fixed10 step either side of each, and a coarse lattice over the world and a
// little beyond it.
std::vector<int32_t> Xs(bool across) {
  std::vector<int32_t> out;
  auto around = [&](int64_t v) {
    for (int64_t d = -1; d <= 1; d++) out.push_back(static_cast<int32_t>(v + d));
  };
  for (const ChikeiBlock* b = terrain.head; b; b = b->next) {
    const int32_t c = across ? b->x : b->y, lo = across ? b->left : b->top,
                  hi = across ? b->right : b->bottom;
    around(c - lo / 2);
    around(c + hi / 2);
  }
  const int32_t extent = ToFixed(across ? kWorldWidth : kWorldHeight);
  for (int64_t v = 0; v <= extent; v += int64_t{1} << TerrainMap::kSquareShift) around(v);
  for (int32_t v = -ToFixed(40); v <= extent + ToFixed(40); v += ToFixed(37)) out.push_back(v);
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

// Every answer Blocks gives is the walk's, for bare points (the map's
// At) and with margins (its Near, then the cells' scan), at every height
// asked for.
void ExpectBlocksIsTheWalk(const char* what) {
  const std::vector<int32_t> xs = Xs(true), ys = Xs(false);
  const int32_t margins[] = {0, ToFixed(6), ToFixed(16), ToFixed(40), -ToFixed(3), ToFixed(20000)};
  const int32_t heights[] = {INT32_MIN, 0, kLowBlock, kLowBlock + 1, kTallBlock, kTallBlock + 1};
  long tested = 0, held = 0;
  for (int32_t m : margins)
    for (int32_t h : heights)
      for (size_t i = 0; i < xs.size(); i += m == 0 ? 1 : 5)
        for (size_t j = 0; j < ys.size(); j += m == 0 ? 1 : 5) {
          const bool want = Walk(xs[i], ys[j], m, m, h);
          ASSERT_EQ(terrain.Blocks(xs[i], ys[j], m, m, h), want)
              << what << " at " << xs[i] << "," << ys[j] << " margin " << m << " height " << h;
          tested++;
          held += want;
        }
  // Both answers came up often, or the points missed the blocks.
  EXPECT_GT(held, tested / 500) << what;
  EXPECT_LT(held, tested - tested / 500) << what;
}

class TerrainIndexTest : public ::testing::Test {
 protected:
  void SetUp() override { terrain.Clear(); }
  void TearDown() override { terrain.Clear(); }
  static void Add(int32_t x, int32_t y, int32_t w, int32_t h, int32_t height, int32_t solid = 1) {
    auto* b = new ChikeiBlock{};
    b->x = x;
    b->y = y;
    b->left = b->right = w;
    b->top = b->bottom = h;
    b->height = height;
    b->solid = solid;
    terrain.Append(b);
  }
};

TEST_F(TerrainIndexTest, EveryStagesTerrainAnswersAsTheWalk) {
  for (int32_t stage = 1; stage <= kStageCount; stage++) {
    terrain.Clear();
    BuildStageTerrain(stage);
    ExpectBlocksIsTheWalk(("stage " + std::to_string(stage)).c_str());
  }
}

// Blocks no stage has: across the world's edge, one step short of a whole
// 16-pixel square, flush with the squares and one step past them, one
// Fixed10 step wide (holding no point), sides crossed (holding points only
// with a margin), a low block in a tall one, one that is not solid; then
// each with a block the map cannot take: too tall, or too far out.
TEST_F(TerrainIndexTest, OddBlocksAnswerAsTheWalk) {
  const int32_t square = 1 << TerrainMap::kSquareShift;
  auto addOdd = [&]() {
    terrain.Clear();
    Add(0, 0, ToFixed(100), ToFixed(60), kTallBlock);
    Add(ToFixed(kWorldWidth), ToFixed(kWorldHeight) / 2, ToFixed(50), ToFixed(50), kTallBlock);
    Add(5 * square + square / 2, 7 * square + square / 2, square + 2, square + 2, kTallBlock);
    Add(9 * square, 9 * square, 2 * square - 2, 2 * square - 2, kLowBlock);
    Add(13 * square, 13 * square, 2 * square, 2 * square, kTallBlock);
    Add(18 * square, 18 * square, 2 * square + 2, 2 * square + 2, kTallBlock);
    Add(20 * square, 3 * square, 1, ToFixed(40), kTallBlock);
    Add(63 * square, 94 * square, -ToFixed(8), -ToFixed(6), kLowBlock);
    Add(ToFixed(400), ToFixed(400), ToFixed(120), ToFixed(120), kTallBlock);
    Add(ToFixed(400), ToFixed(400), ToFixed(40), ToFixed(40), kLowBlock);
    Add(ToFixed(700), ToFixed(300), ToFixed(90), ToFixed(90), kTallBlock, 0);
  };
  addOdd();
  ExpectBlocksIsTheWalk("odd blocks");
  addOdd();
  Add(ToFixed(900), ToFixed(900), ToFixed(60), ToFixed(60), 200);
  ExpectBlocksIsTheWalk("odd blocks and a tall one");
  addOdd();
  Add(int32_t{1} << 30, ToFixed(900), ToFixed(60), ToFixed(60), kTallBlock);
  ExpectBlocksIsTheWalk("odd blocks and a far one");
}

// The map settles most bare points by itself, and clears most of an
// enemy's body in open ground: a fault that made every answer "look at the
// blocks" would keep Blocks right and lose the speed.
TEST_F(TerrainIndexTest, TheMapSettlesMostOfAStage) {
  BuildStageTerrain(1);
  std::vector<BlockEdges> solid;
  for (const ChikeiBlock* b = terrain.head; b; b = b->next) solid.push_back(EdgesOf(*b));
  TerrainMap map;
  map.Build(solid);
  long settled = 0, cleared = 0, points = 0;
  for (int32_t y = 0; y < ToFixed(kWorldHeight); y += ToFixed(5))
    for (int32_t x = 0; x < ToFixed(kWorldWidth); x += ToFixed(5), points++) {
      settled += map.At(x, y, kTallBlock) != TerrainMap::Answer::kLook;
      cleared += map.Near(x, y, ToFixed(16), ToFixed(16), 0) == TerrainMap::Answer::kNo;
    }
  EXPECT_GT(settled, points * 3 / 4);
  EXPECT_GT(cleared, points / 3);
  EXPECT_EQ(map.At(-1, 0, kTallBlock), TerrainMap::Answer::kLook);
  EXPECT_EQ(map.At(0, ToFixed(kWorldHeight), kTallBlock), TerrainMap::Answer::kLook);
}

}  // namespace

namespace {

// Near's first test, the rings of open squares around a body's own square,
// may only settle what the sums would: every stage's map, bodies of every
// shape, every height asked for.
TEST(TerrainMapRingsTest, NearAnswersAsTheSumsOnEveryStage) {
  const int32_t margins[][2] = {{16, 16}, {8, 40}, {40, 0}, {0, 3}, {100, 20}, {300, 300}};
  const int32_t heights[] = {0, kLowBlock, kLowBlock + 1, kTallBlock};
  long cleared = 0, points = 0;
  for (int32_t stage = 1; stage <= kStageCount; stage++) {
    BuildStageTerrain(stage);
    std::vector<BlockEdges> solid;
    for (const ChikeiBlock* b = terrain.head; b; b = b->next) solid.push_back(EdgesOf(*b));
    TerrainMap map;
    map.Build(solid);
    for (int32_t y = -ToFixed(9); y < ToFixed(kWorldHeight + 9); y += ToFixed(7))
      for (int32_t x = -ToFixed(9); x < ToFixed(kWorldWidth + 9); x += ToFixed(7))
        for (const auto& m : margins)
          for (int32_t h : heights) {
            const TerrainMap::Answer a = map.Near(x, y, ToFixed(m[0]), ToFixed(m[1]), h);
            ASSERT_EQ(a, map.NearBySums(x, y, ToFixed(m[0]), ToFixed(m[1]), h))
                << "stage " << stage << " at " << x << "," << y << " margins " << m[0] << ","
                << m[1] << " height " << h;
            cleared += a == TerrainMap::Answer::kNo;
            points++;
          }
  }
  // Open ground and blocks' edges both came up.
  EXPECT_GT(cleared, points / 10);
  EXPECT_LT(cleared, points - points / 10);
}

}  // namespace
