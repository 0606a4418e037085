#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "actors/exact_atan.h"
#include "actors/fixed_math.h"

namespace {

// Offsets whose atan lies nearest a halfway point between two doubles (2^-64
// to 2^-78 of it away) among those morvane-atanproof tried, where a few
// bits short of double-double round the wrong way (glibc 2.36 misses the
// first, third and fifth); the results are libquadmath's atanq and mpmath's
// at 400 bits, rounded.
TEST(ExactAtanTest, RoundsTheHardestOffsetsCorrectly) {
  struct Case {
    int dx, dy;
    double atan;
  };
  const Case cases[] = {
      {50, 379, 0x1.708b708db41d3p+0},     {8220, 1, 0x1.fe41867fefaccp-14},
      {8046, 25541, 0x1.43ff529da8109p+0}, {35, 24, 0x1.33bff06c1a812p-1},
      {377, 1115, 0x1.3ea7bdde23a73p+0},   {15706582, 1, 0x1.11733d6a2c866p-24},
      {17, 16831, 0x1.91dd8398b114cp+0},
  };
  for (const Case& c : cases) {
    const double x = AngleToRatio(c.dx, c.dy);
    EXPECT_EQ(ExactAtan(x), c.atan) << c.dx << "," << c.dy;
    EXPECT_EQ(ExactAtan(-x), -c.atan) << c.dx << "," << c.dy;
  }
}

// The ends of each branch: the smallest argument the series takes, one,
// where 1 / t takes over, and the largest that is not simply pi / 2.
TEST(ExactAtanTest, RoundsTheBranchEndsCorrectly) {
  const double quarterPi = 0x1.921fb54442d18p-1, halfPi = 0x1.921fb54442d18p+0;
  struct Case {
    double x, atan;
  };
  const Case cases[] = {
      {0, 0},
      {0x1p-28, 0x1p-28},
      {0x1p-27, 0x1p-27},
      {1, quarterPi},
      {0x1p54, halfPi},
      {0x1.0000000000001p54, halfPi},
      {std::numeric_limits<double>::infinity(), halfPi},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExactAtan(c.x), c.atan) << std::hexfloat << c.x;
    EXPECT_EQ(ExactAtan(-c.x), -c.atan) << std::hexfloat << c.x;
  }
  EXPECT_TRUE(std::isnan(ExactAtan(std::numeric_limits<double>::quiet_NaN())));
}

// The unrounded double-double against atan to 107 bits (mpmath), at one,
// whose argument is the largest the series takes, and at either side of it.
TEST(ExactAtanTest, HoldsTheDoubleDoubleWithinItsBound) {
  struct Case {
    int dx, dy;
    DoubleDouble atan;
  };
  const Case cases[] = {
      {1, 1, {0x1.921fb54442d18p-1, 0x1.1a62633145c07p-55}},
      {1000, 999, {0x1.91de23a8c3fa0p-1, 0x1.830ee95ae3bcfp-55}},
      {10, 3, {0x1.2a73a661eaf06p-2, -0x1.2f6c1b5c5f02cp-56}},
      {2, 1, {0x1.dac670561bb4fp-2, 0x1.a2b7f222f65e2p-56}},
      {1, 5, {0x1.5f97315254857p+0, -0x1.31151a43b51cap-55}},
  };
  for (const Case& c : cases) {
    const DoubleDouble got = AtanDoubleDouble(AngleToRatio(c.dx, c.dy));
    const double error = (got.hi - c.atan.hi) + (got.lo - c.atan.lo);
    EXPECT_LE(std::fabs(error), kAtanErrorBound * c.atan.hi) << c.dx << "," << c.dy;
  }
}

// Walking up through a thousand doubles on each side of each seam, atan
// never steps back and never jumps by more than an ulp of its own.
TEST(ExactAtanTest, RisesSmoothlyAcrossItsSeams) {
  for (double seam : {0x1p-27, 1.0, 0x1p54}) {
    double x = seam;
    for (int i = 0; i < 1000; i++) x = std::nextafter(x, 0.0);
    double before = ExactAtan(x);
    for (int i = 0; i < 2000; i++) {
      x = std::nextafter(x, 2 * seam);
      const double now = ExactAtan(x);
      EXPECT_GE(now, before) << std::hexfloat << x;
      EXPECT_LE(now, std::nextafter(before, 2.0)) << std::hexfloat << x;
      before = now;
    }
  }
}

// The quick way to a heading must give the exact arctangent's heading, also
// where a boundary lies within a few ulps: there the runtime's atan alone
// could go either way.
TEST(ExactAtanTest, AtanHeadingIsTheExactArctangentsHeading) {
  std::vector<double> ratios;
  for (int32_t dy = -300; dy <= 300; dy += 3)
    for (int32_t dx = -300; dx <= 300; dx += 7) ratios.push_back(AngleToRatio(dx, dy));
  // Ratios whose arctangent sits right on a heading boundary, and an ulp or
  // two either side of it.
  for (int32_t h = -255; h <= 255; h++) {
    const double edge = std::tan(h / kHeadingsPerRadian);
    double r = edge;
    for (int i = 0; i < 4; i++) r = std::nextafter(r, -HUGE_VAL);
    for (int i = 0; i < 9; i++, r = std::nextafter(r, HUGE_VAL)) ratios.push_back(r);
  }
  int slow = 0;
  for (const double r : ratios) {
    const auto exact = static_cast<int32_t>(ExactAtan(r) * kHeadingsPerRadian);
    ASSERT_EQ(AtanHeading(r), exact) << std::hexfloat << r;
    const double near = std::atan(r) * kHeadingsPerRadian;
    slow += static_cast<int32_t>(std::nextafter(near, -HUGE_VAL)) !=
            static_cast<int32_t>(std::nextafter(near, HUGE_VAL));
  }
  EXPECT_GT(slow, 0) << "no ratio reached a heading boundary; the table misses the hard cases";
}

// Where each heading begins, found here by walking the doubles, and a
// sample of offsets as far as the game reaches: the quick heading is the
// exact one on both sides of every edge and everywhere between, for negative
// ratios too.
TEST(ExactAtanTest, AtanHeadingHoldsAtEveryEdgeAndAcrossTheReach) {
  auto exact = [](double r) { return static_cast<int32_t>(ExactAtan(r) * kHeadingsPerRadian); };
  for (int32_t h = 1; h < kQuarterTurn; h++) {
    double edge = std::tan(h / kHeadingsPerRadian);
    while (exact(edge) >= h) edge = std::nextafter(edge, 0.0);
    while (exact(edge) < h) edge = std::nextafter(edge, HUGE_VAL);
    const double before = std::nextafter(edge, 0.0);
    ASSERT_EQ(exact(before), h - 1) << h;
    EXPECT_EQ(AtanHeading(edge), h) << std::hexfloat << edge;
    EXPECT_EQ(AtanHeading(before), h - 1) << std::hexfloat << before;
    EXPECT_EQ(AtanHeading(-edge), -h) << std::hexfloat << edge;
    EXPECT_EQ(AtanHeading(-before), 1 - h) << std::hexfloat << before;
  }
  uint32_t seed = 12345;
  auto next = [&seed]() {
    seed = seed * 1664525u + 1013904223u;
    return seed;
  };
  for (int i = 0; i < 100000; i++) {
    // Each axis up to 2^26 (Fixed10 across far more than a stage), at a
    // random scale so that small offsets come up as often as large.
    auto axis = [&]() {
      const uint32_t bits = 1 + next() % 26;
      return static_cast<int32_t>(next() >> (32 - bits)) * (next() % 2 ? 1 : -1);
    };
    const double r = AngleToRatio(axis(), axis());
    ASSERT_EQ(AtanHeading(r), exact(r)) << std::hexfloat << r;
  }
  EXPECT_EQ(AtanHeading(0.0), 0);
  EXPECT_EQ(AtanHeading(-0.0), 0);
}

}  // namespace
