#include "mathpins/pins.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "actors/fixed_math.h"
#include "world/game_state.h"

namespace {

// Offsets between two points of any world, in Fixed10, stay within this.
constexpr int64_t kOffsetReach = int64_t{1} << 26;
// Headings from the origin to every point of this square are digested.
constexpr int64_t kGridReach = 300;
// Every whole root there is: sums of squares stay at or below INT32_MAX.
constexpr int64_t kLastRoot = 46340;
// Headings per half turn of the arctangent, as AngleTo scales it.
constexpr int kHalfTurnSteps = 256;

uint64_t Mix(uint64_t digest, int64_t v) {
  for (int i = 0; i < 8; i++) {
    digest ^= static_cast<uint64_t>(v >> (8 * i)) & 0xFF;
    digest *= 1099511628211ull;
  }
  return digest;
}

constexpr uint64_t kDigestStart = 14695981039346656037ull;

int64_t AngleGridDigest(int64_t reach) {
  uint64_t d = kDigestStart;
  for (int64_t y = -reach; y <= reach; y++)
    for (int64_t x = -reach; x <= reach; x++)
      d = Mix(d, AngleTo(0, 0, static_cast<int32_t>(x), static_cast<int32_t>(y)));
  return static_cast<int64_t>(d >> 1);
}

// Truncation changes only at whole squares, so look on each side of each.
int64_t RootSquaresDigest(int64_t last) {
  uint64_t d = kDigestStart;
  for (int64_t k = 1; k <= last; k++)
    for (int64_t s = k * k - 1; s <= k * k + 1 && s <= INT32_MAX; s++)
      d = Mix(d, RootOf(static_cast<int32_t>(s)));
  return static_cast<int64_t>(d >> 1);
}

}  // namespace

bool Evaluate(const std::string& kind, int64_t a, int64_t b, int64_t& value) {
  // Once: every row after the first reads the same tables.
  static const bool built = (BuildTrigTables(), true);
  (void)built;
  if (kind == "sin" || kind == "cos") {
    if (a < 0 || a >= kFullTurn) return false;
    value = kind == "sin" ? SinTable[a] : CosTable[a];
  } else if (kind == "angle") {
    value = AngleTo(0, 0, static_cast<int32_t>(a), static_cast<int32_t>(b));
  } else if (kind == "root") {
    value = RootOf(static_cast<int32_t>(a));
  } else if (kind == "angle-grid") {
    value = AngleGridDigest(a);
  } else if (kind == "root-squares") {
    value = RootSquaresDigest(a);
  } else {
    return false;
  }
  return true;
}

std::vector<Pin> GeneratePins() {
  std::vector<Pin> pins;
  auto add = [&](const char* kind, int64_t a, int64_t b) {
    Pin p{kind, a, b, 0};
    Evaluate(p.kind, a, b, p.value);
    pins.push_back(p);
  };
  for (int i = 0; i < kFullTurn; i++) add("sin", i, 0);
  for (int i = 0; i < kFullTurn; i++) add("cos", i, 0);
  // For each step k of the heading, the offsets (dx, dy) whose ratio comes
  // closest to tan(k / scale): the convergents of its continued fraction.
  const long double scale = 162.974661726101L;
  for (int k = 1; k < kHalfTurnSteps; k++) {
    const long double target = std::tan(static_cast<long double>(k) / scale);
    long double rest = target;
    int64_t p0 = 1, q0 = 0, p1 = static_cast<int64_t>(std::floor(rest)), q1 = 1;
    for (;;) {
      if (p1 > kOffsetReach || q1 > kOffsetReach) break;
      add("angle", q1, p1);
      add("angle", q1, -p1);
      const long double frac = rest - std::floor(rest);
      if (frac < 1e-18L) break;
      rest = 1 / frac;
      const int64_t step = static_cast<int64_t>(std::floor(rest));
      const int64_t p2 = step * p1 + p0, q2 = step * q1 + q0;
      p0 = p1, q0 = q1, p1 = p2, q1 = q2;
    }
  }
  add("angle", 0, 1);
  add("angle", 0, -1);
  add("angle-grid", kGridReach, 0);
  add("root", 0, 0);
  add("root", INT32_MAX, 0);
  add("root", -1, 0);
  add("root-squares", kLastRoot, 0);
  return pins;
}

std::string FormatPins(const std::vector<Pin>& pins) {
  std::ostringstream out;
  out << "# kind a b value: the game's truncated maths results on the build that\n"
         "# wrote this table (morvane-mathpins --write); every build must agree.\n";
  for (const Pin& p : pins) out << p.kind << ' ' << p.a << ' ' << p.b << ' ' << p.value << '\n';
  return out.str();
}

bool ParsePins(const std::string& text, std::vector<Pin>& pins, std::string& why) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    number++;
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    Pin p;
    std::string extra;
    if (!(fields >> p.kind >> p.a >> p.b >> p.value) || (fields >> extra)) {
      why = "line " + std::to_string(number) + ": not \"kind a b value\"";
      return false;
    }
    pins.push_back(p);
  }
  return true;
}

void LibraryTrigTables(int32_t (&sines)[kFullTurn], int32_t (&cosines)[kFullTurn]) {
  // Stepped by accumulation, so entry i holds heading i + 1.
  double a = 0;
  for (int i = 0; i < kFullTurn; i++) {
    a = a + 0.006135923151542559;
    sines[i] = static_cast<int32_t>(kTrigScale * std::sin(a));
    cosines[i] = static_cast<int32_t>(kTrigScale * std::cos(a));
  }
}

std::string FormatSineTable() {
  int32_t sines[kFullTurn], cosines[kFullTurn];
  LibraryTrigTables(sines, cosines);
  constexpr int kPerLine = 16;
  std::ostringstream out;
  out << "// kTrigScale sin(heading i + 1) for each entry i, as glibc gave it;\n"
         "// written by morvane-mathpins --write-sines, never by hand.\n";
  for (int i = 0; i < kFullTurn; i++)
    out << sines[i] << (i + 1 == kFullTurn ? "\n" : (i + 1) % kPerLine == 0 ? ",\n" : ", ");
  return out.str();
}
