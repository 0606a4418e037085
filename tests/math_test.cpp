/*
 * Checks the fixed-point math helpers against exact values: trig tables on a 1024-step turn, angle
 * wrapping and turning, headings, strict overlap tests, heading offsets, camera conversion,
 * difficulty scaling and the random sequence. SetUp rebuilds the tables and resets the global gs
 * before each test, so camera or difficulty set by one test never reaches another.
 */
#include <gtest/gtest.h>

#include "actors/fixed_math.h"
#include "actors/random.h"
#include "world/game_state.h"

namespace {

class MathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildTrigTables();
    gs = GameState();
  }
};

TEST_F(MathTest, TrigTablesHoldTheTellingValues) {
  struct Case {
    int index, sin, cos;
  };
  // The cases hit both ends of the table and each quarter turn, where entries reach 127 or 128.
  const Case cases[] = {{0, 0, 127},    {1, 1, 127},     {63, 48, 118},  {127, 90, 90},
                        {255, 128, 0},  {256, 127, 0},   {383, 90, -90}, {511, 0, -128},
                        {512, 0, -127}, {639, -90, -90}, {767, -128, 0}, {895, -90, 90},
                        {1022, 0, 127}, {1023, 0, 128}};
  for (const Case& c : cases) {
    EXPECT_EQ(SinTable[c.index], c.sin) << "sin " << c.index;
    EXPECT_EQ(CosTable[c.index], c.cos) << "cos " << c.index;
  }
}

TEST_F(MathTest, TrigTablesAreQuarterTurnsOfEachOther) {
  int sinSum = 0, cosSum = 0;
  for (int i = 0; i < kFullTurn; i++) {
    sinSum += SinTable[i];
    cosSum += CosTable[i];
    // Worked case i=255: SinTable[255]=128, CosTable[511]=-128 and CosTable[1023]=128.
    EXPECT_EQ(CosTable[(i + kQuarterTurn) % kFullTurn], -SinTable[i]) << i;
    EXPECT_EQ(CosTable[(i + 3 * kQuarterTurn) % kFullTurn], SinTable[i]) << i;
    EXPECT_EQ(SinTable[(i + kQuarterTurn) % kFullTurn], CosTable[i]) << i;
    EXPECT_EQ(SinTable[(i + 3 * kQuarterTurn) % kFullTurn], -CosTable[i]) << i;
  }
  // Over a whole turn every positive entry is cancelled by a negative one.
  EXPECT_EQ(sinSum, 0);
  EXPECT_EQ(cosSum, 0);
}

TEST_F(MathTest, AngleHelpers) {
  struct Norm {
    int in, out;
  };
  for (const Norm& c :
       {Norm{-1, 1023}, Norm{1024, 0}, Norm{-2048, 0}, Norm{2047, 1023}, Norm{5, 5}})
    EXPECT_EQ(NormalizeAngle(c.in), c.out) << c.in;

  struct Diff {
    int a, b, out;
  };
  // The difference wraps to the short way: 100-900 is -800, which becomes 224.
  for (const Diff& c : {Diff{0, 1023, 1}, Diff{1023, 0, -1}, Diff{512, 0, 512}, Diff{0, 512, -512},
                        Diff{100, 900, 224}})
    EXPECT_EQ(AngleDiff(c.a, c.b), c.out) << c.a << " " << c.b;

  // Read as turning the second angle toward the first by at most 10: from 1000 toward 0 the short
  // way is +24, so 1010; from 0 toward 5 it stops at 5 rather than overshoot.
  EXPECT_EQ(TurnToward(0, 1000, 10), 1010 % 1024);
  EXPECT_EQ(TurnToward(5, 0, 10), 5);
  EXPECT_EQ(TurnToward(600, 0, 10), 1014);  // the short way round
  EXPECT_EQ(TurnSign(10, 10, 4), 4);
  EXPECT_EQ(TurnSign(1000, 10, 4), -4);
}

TEST_F(MathTest, AngleToCoversDiagonalsAndVerticals) {
  struct Case {
    int x, y, heading;
  };
  // Straight up and down give 255 and 769, and a zero vector gives 0.
  const Case cases[] = {{1024, 0, 0},     {1024, 1024, 128},   {-1024, 1024, 384},
                        {-1024, 0, 512},  {-1024, -1024, 640}, {1024, -1024, 896},
                        {0, 102400, 255}, {0, -102400, 769},   {0, 0, 0}};
  for (const Case& c : cases) EXPECT_EQ(AngleTo(0, 0, c.x, c.y), c.heading) << c.x << "," << c.y;
}

TEST_F(MathTest, OverlapTestsAreStrict) {
  // A point exactly on the edge counts as outside: 3-4-5 with radius 5 is 0.
  EXPECT_EQ(InCircle(0, 0, 3, 4, 5), 0);
  EXPECT_EQ(InCircle(0, 0, 3, 4, 6), 1);
  EXPECT_EQ(InBox(10, 5, 0, 0, 10, 10), 0);
  EXPECT_EQ(InBox(9, -9, 0, 0, 10, 10), 1);
  EXPECT_EQ(InBox(0, -10, 0, 0, 10, 10), 0);
  EXPECT_EQ(Distance(0, 0, 3, 4), 5);
  EXPECT_EQ(Distance(0, 0, 1, 1), 1);
}

TEST_F(MathTest, OffsetsAlongAHeading) {
  // 15 * CosTable[0] (127) * 8 = 15240.
  EXPECT_EQ(OffsetX(1000, 0, 15, 0), 1000 + 15240);
  EXPECT_EQ(OffsetY(1000, 0, 15, 0), 1000 + 15 * SinTable[0] * 8);
  // Positive side lies to the left of the heading on screen: up for heading 0.
  EXPECT_LT(OffsetY(0, 8, 0, 0), 0);
  EXPECT_GT(OffsetY(0, -8, 0, 0), 0);
  for (int a : {0, 100, 300, 700, 1023, -5, 2000}) {
    const int n = NormalizeAngle(a);
    EXPECT_EQ(OffsetX(0, 7, 11, a), 8 * (11 * CosTable[n] + 7 * SinTable[n])) << a;
    EXPECT_EQ(OffsetY(0, 7, 11, a), 8 * (11 * SinTable[n] - 7 * CosTable[n])) << a;
  }
}

TEST_F(MathTest, ScreenConversionSubtractsTheCamera) {
  gs.cameraX = 5000;
  gs.cameraY = -3000;
  EXPECT_EQ(ToScreenX(6024), 1024);
  EXPECT_EQ(ToScreenY(0), 3000);
}

TEST_F(MathTest, ScaleIntervalStretchesEasierDifficulties) {
  // Hardest difficulty keeps the interval; easier ones scale it by 1.5, 2.25 and 3, truncating: 33
  // * 2.25 is 74.25, giving 74.
  const int expected40[] = {120, 90, 60, 40};
  const int expected33[] = {99, 74, 49, 33};
  for (int d = 0; d < kDifficultyCount; d++) {
    gs.difficulty = d;
    EXPECT_EQ(ScaleInterval(40), expected40[d]) << d;
    EXPECT_EQ(ScaleInterval(33), expected33[d]) << d;
  }
}

TEST_F(MathTest, RandomSequenceAfterSeedOne) {
  SeedRandom(1);
  const int expected[] = {130, 10982, 1090, 11656, 7117};
  for (int e : expected) EXPECT_EQ(NextRandom(), e);
  SeedRandom(1);
  EXPECT_EQ(NextRandom(), 130);
}

}  // namespace
