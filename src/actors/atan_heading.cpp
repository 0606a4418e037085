// AtanHeading without an arctangent in play. The heading part of
// ExactAtan(r) * kHeadingsPerRadian only grows with r, so it is fixed by the
// 255 ratios where each heading begins: found once with ExactAtan itself,
// then a ratio's heading is read off them. Every actor asks for a heading
// every frame, and a libm atan there cost a fifth of the game's logic.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "actors/exact_atan.h"
#include "actors/fixed_math.h"

namespace {

// The headings of ratios 0 and up: 0 to this (a quarter turn, less the
// truncated part that pi / 2 never reaches).
constexpr int32_t kTopHeading = kQuarterTurn - 1;
static_assert(kTopHeading <= UINT8_MAX, "a bucket's heading is kept in a byte");

// The whole definition: what the game's headings have always been.
int32_t ExactHeading(double ratio) {
  return static_cast<int32_t>(ExactAtan(ratio) * kHeadingsPerRadian);
}

// Positive doubles sort as their bit patterns do.
uint64_t BitsOf(double r) {
  uint64_t bits = 0;
  std::memcpy(&bits, &r, sizeof bits);
  return bits;
}
double OfBits(uint64_t bits) {
  double r = 0;
  std::memcpy(&r, &bits, sizeof r);
  return r;
}

// The least positive ratio whose heading is at least h: a bisection over
// the doubles, begun near tan, which only saves steps.
double EdgeOf(int32_t h) {
  const uint64_t guess = BitsOf(std::tan(h / kHeadingsPerRadian));
  uint64_t below = guess, step = 1;  // below: a heading under h
  while (below > 0 && ExactHeading(OfBits(below)) >= h) {
    below = below > step ? below - step : 0;
    step *= 2;
  }
  uint64_t at = below + 1;  // at: a heading of h or more
  step = 1;
  while (ExactHeading(OfBits(at)) < h) {
    below = at;
    at += step;
    step *= 2;
  }
  while (at - below > 1) {
    const uint64_t mid = below + (at - below) / 2;
    (ExactHeading(OfBits(mid)) >= h ? at : below) = mid;
  }
  return OfBits(at);
}

// Buckets of ratios by their top bits (exponent and the mantissa's first
// kBucketBits): narrower than the gap between two edges anywhere, so a
// bucket's ratios start at its first ratio's heading and rise by at most one.
constexpr int kBucketBits = 7;
constexpr int kBucketShift = 52 - kBucketBits;

struct HeadingEdges {
  // edge[h]: where heading h begins; edge[0] is 0, and past the top heading
  // an edge no ratio reaches.
  double edge[kTopHeading + 2];
  uint64_t firstBucket = 0, lastBucket = 0;
  // The heading at each bucket's first ratio; a byte holds every heading
  // here, and keeps the table to a quarter of the cache lines.
  std::vector<uint8_t> bucketHeading;

  HeadingEdges() {
    edge[0] = 0;
    for (int32_t h = 1; h <= kTopHeading; h++) edge[h] = EdgeOf(h);
    edge[kTopHeading + 1] = HUGE_VAL;
    firstBucket = BitsOf(edge[1]) >> kBucketShift;
    lastBucket = BitsOf(edge[kTopHeading]) >> kBucketShift;
    int32_t h = 0;
    for (uint64_t b = firstBucket; b <= lastBucket; b++) {
      const double first = OfBits(b << kBucketShift);
      while (first >= edge[h + 1]) h++;
      bucketHeading.push_back(static_cast<uint8_t>(h));
    }
  }

  int32_t Of(double r) const {
    if (r < edge[1]) return 0;
    const uint64_t bucket = std::clamp(BitsOf(r) >> kBucketShift, firstBucket, lastBucket);
    const int32_t h = bucketHeading[bucket - firstBucket];
    return r >= edge[h + 1] ? h + 1 : h;
  }
};

// Found on the first call, then read through a pointer: a call and a guard
// for every heading cost more than its lookup did.
std::atomic<const HeadingEdges*> edgesFound{nullptr};

[[gnu::noinline, gnu::cold]] const HeadingEdges& FindEdges() {
  static const HeadingEdges edges;
  edgesFound.store(&edges, std::memory_order_release);
  return edges;
}

}  // namespace

int32_t AtanHeading(double ratio) {
  const HeadingEdges* found = edgesFound.load(std::memory_order_acquire);
  const HeadingEdges& edges = found ? *found : FindEdges();
  // The arctangent is odd, so is its truncated heading; -0 has heading 0.
  // Looked up by size, then signed: either sign is as likely, so no branch.
  const int32_t h = edges.Of(std::fabs(ratio));
  return ratio < 0 ? -h : h;
}
