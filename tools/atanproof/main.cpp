// morvane-atanproof: checks ExactAtan against libquadmath's 113-bit atanq
// at the arguments AngleTo can form: that it rounds each correctly, and that
// its double-double stays within kAtanErrorBound.
// Every offset the game meets lies within kOffsetReach on each axis, so the
// arguments are the doubles dy / dx (and dy alone for dx = 0) of such
// offsets: about 2^52 of them, too many to try. It tries every one of a
// few families and a dense sample of the rest:
//   - every dy / dx with 0 <= dy <= G and 1 <= dx <= G (the grid);
//   - every n and every 1 / n for n up to L (the lines: straight above and
//     one step off an axis; the straight ones are all the game can form);
//   - R random offsets, each axis drawn at a random scale up to the reach;
//   - every "angle" row of the pinned table.
// Odd symmetry is checked at each, so negative arguments are covered too.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "actors/exact_atan.h"
#include "actors/fixed_math.h"
#include "mathpins/pins.h"

// libquadmath's, declared here: quadmath.h lives among GCC's own headers,
// which Clang and clang-tidy do not search.
extern "C" {
__float128 atanq(__float128 x);
__float128 fabsq(__float128 x);
__float128 log2q(__float128 x);
}

namespace {

const char kUsage[] =
    "usage: morvane-atanproof [--grid G] [--lines L] [--random R] [--pins TABLE]\n";

// The reach of an offset on one axis, in Fixed10 (as the pinned table's).
constexpr int kReachBits = 26;
// atanq is within an ulp or two of 2^-113; a value this close to the halfway
// point between two doubles is left undecided rather than guessed.
const __float128 kReferenceDoubt = 0x1p-108;

struct Tally {
  long long checked = 0, wrong = 0, undecided = 0, oddFaults = 0;
  // Where the C library's atan is not the correctly rounded one, and where
  // that would move a heading.
  long long libraryMisses = 0, headingMoves = 0;
  // The largest error of the unrounded double-double, and the closest any
  // argument's atan came to a halfway point, both relative to atan.
  __float128 worstError = 0, closestHalfway = 1;
  double closestArgument = 0;
};

// AngleTo's heading before its quadrant is added.
int32_t HeadingPart(double atan) { return static_cast<int32_t>(atan * kHeadingsPerRadian); }

__float128 Relative(__float128 d, __float128 of) { return fabsq(d / of); }

void Check(double x, Tally& t) {
  t.checked++;
  if (x == 0) return;
  const __float128 exact = atanq(static_cast<__float128>(x));
  const DoubleDouble dd = AtanDoubleDouble(x);
  const __float128 err =
      Relative(static_cast<__float128>(dd.hi) + static_cast<__float128>(dd.lo) - exact, exact);
  if (err > t.worstError) t.worstError = err;

  const double nearest = static_cast<double>(exact);
  const double beyond = std::nextafter(nearest, exact > nearest ? INFINITY : -INFINITY);
  const __float128 halfway =
      (static_cast<__float128>(nearest) + static_cast<__float128>(beyond)) / 2;
  const __float128 gap = Relative(exact - halfway, exact);
  if (gap < t.closestHalfway) {
    t.closestHalfway = gap;
    t.closestArgument = x;
  }
  const double got = ExactAtan(x);
  if (ExactAtan(-x) != -got) {
    if (++t.oddFaults <= 10) std::printf("ODD %a\n", x);
  }
  const double library = std::atan(x);
  if (library != nearest) {
    t.libraryMisses++;
    if (HeadingPart(library) != HeadingPart(nearest)) t.headingMoves++;
  }
  if (gap < kReferenceDoubt) {
    if (++t.undecided <= 10) std::printf("UNDECIDED %a\n", x);
    return;
  }
  if (got != nearest && ++t.wrong <= 10)
    std::printf("WRONG atan(%a): %a, correctly rounded %a\n", x, got, nearest);
}

void CheckOffset(int64_t dx, int64_t dy, Tally& t) {
  Check(AngleToRatio(static_cast<int32_t>(dx), static_cast<int32_t>(dy)), t);
}

// A fixed sequence, so every run tries the same sample (SplitMix64).
uint64_t NextDraw(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// An offset on one axis: a random size of bits, then a random value of it,
// so that ratios spread over every scale rather than crowding near 1.
int64_t DrawAxis(uint64_t& state, int64_t least) {
  const int bits = static_cast<int>(NextDraw(state) % (kReachBits + 1));
  const int64_t v = static_cast<int64_t>(NextDraw(state) & ((uint64_t{1} << bits) - 1));
  return v < least ? least : v;
}

bool CheckPins(const char* path, Tally& t) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  std::vector<Pin> pins;
  std::string why;
  if (!file || !ParsePins(text.str(), pins, why)) {
    std::fprintf(stderr, "morvane-atanproof: cannot read %s %s\n", path, why.c_str());
    return false;
  }
  for (const Pin& p : pins)
    if (p.kind == "angle") CheckOffset(p.a, p.b, t);
  return true;
}

void Report(const char* family, const Tally& t) {
  std::printf(
      "%-8s %12lld arguments, %lld wrong, %lld undecided, %lld odd faults; "
      "worst error 2^%.1f, closest to halfway 2^%.1f (at %a); "
      "the C library's atan misses %lld, moving %lld headings\n",
      family, t.checked, t.wrong, t.undecided, t.oddFaults,
      static_cast<double>(log2q(t.worstError)), static_cast<double>(log2q(t.closestHalfway)),
      t.closestArgument, t.libraryMisses, t.headingMoves);
}

}  // namespace

int main(int argc, char** argv) {
  long long grid = 512, lines = 1 << 16, random = 300000;
  const char* pins = nullptr;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--grid")
      grid = std::atoll(argv[i + 1]);
    else if (flag == "--lines")
      lines = std::atoll(argv[i + 1]);
    else if (flag == "--random")
      random = std::atoll(argv[i + 1]);
    else if (flag == "--pins")
      pins = argv[i + 1];
    else {
      std::fputs(kUsage, stderr);
      return 2;
    }
  }
  if (argc % 2 == 0) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  std::vector<std::pair<const char*, Tally>> families;
  Tally t;
  for (int64_t dx = 1; dx <= grid; dx++)
    for (int64_t dy = 0; dy <= grid; dy++) CheckOffset(dx, dy, t);
  families.push_back({"grid", t});
  t = Tally();
  for (int64_t n = 1; n <= lines; n++) {
    CheckOffset(0, n, t);
    CheckOffset(n, 1, t);
  }
  families.push_back({"lines", t});
  t = Tally();
  uint64_t state = 1;
  for (long long i = 0; i < random; i++) {
    const int64_t dx = DrawAxis(state, 1), dy = DrawAxis(state, 0);
    CheckOffset(dx, dy, t);
  }
  families.push_back({"random", t});
  if (pins) {
    t = Tally();
    if (!CheckPins(pins, t)) return 2;
    families.push_back({"pins", t});
  }
  bool ok = true;
  for (const auto& f : families) {
    Report(f.first, f.second);
    ok = ok && f.second.wrong == 0 && f.second.undecided == 0 && f.second.oddFaults == 0 &&
         f.second.worstError <= static_cast<__float128>(kAtanErrorBound);
  }
  std::puts(ok ? "ok: every argument tried rounds correctly" : "FAILED");
  return ok ? 0 : 1;
}
