#include "actors/exact_atan.h"

#include <cmath>

// Every step is an error-free transformation or a double-double operation
// with an error of a few 2^-106 (Dekker; Joldes, Muller and Popescu). The
// builds keep multiply-adds unfused, so Dekker's product stays exact.
namespace {

using DD = DoubleDouble;

// Below this atan(x) rounds to x; above the next it rounds to pi / 2.
constexpr double kTinyArgument = 0x1p-27;
constexpr double kHugeArgument = 0x1p54;
// pi / 2 to 107 bits.
constexpr DD kHalfPi{0x1.921fb54442d18p0, 0x1.1a62633145c07p-54};
// Veltkamp's split of a double into two 26-bit halves.
constexpr double kSplitter = 0x1p27 + 1;
// atan(u) = 2 atan(u / (1 + sqrt(1 + u^2))): three halvings take [0, 1]
// to [0, tan(pi / 32)], where the series needs few terms.
constexpr int kHalvings = 3;
// Terms of the series; the first kWideTerms are summed in double-double, the
// rest, below 2^-57 of the sum, in double.
constexpr int kSeriesTerms = 16;
constexpr int kWideTerms = 8;

DD FastTwoSum(double a, double b) {
  const double s = a + b;
  return {s, b - (s - a)};
}

DD TwoSum(double a, double b) {
  const double s = a + b;
  const double bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

DD Split(double a) {
  const double c = kSplitter * a;
  const double hi = c - (c - a);
  return {hi, a - hi};
}

DD TwoProduct(double a, double b) {
  const double p = a * b;
  const DD x = Split(a), y = Split(b);
  return {p, ((x.hi * y.hi - p) + x.hi * y.lo + x.lo * y.hi) + x.lo * y.lo};
}

DD Add(DD x, DD y) {
  const DD s = TwoSum(x.hi, y.hi), t = TwoSum(x.lo, y.lo);
  const DD v = FastTwoSum(s.hi, s.lo + t.hi);
  return FastTwoSum(v.hi, t.lo + v.lo);
}

DD Negate(DD x) { return {-x.hi, -x.lo}; }

DD Multiply(DD x, DD y) {
  const DD c = TwoProduct(x.hi, y.hi);
  return FastTwoSum(c.hi, c.lo + (x.hi * y.lo + x.lo * y.hi));
}

DD Divide(DD x, DD y) {
  const double q = x.hi / y.hi;
  const DD r = Add(x, Negate(Multiply(y, {q, 0})));
  return FastTwoSum(q, r.hi / y.hi);
}

// For x >= 1 as here, where x.hi - s * s cancels exactly (Sterbenz).
DD SquareRoot(DD x) {
  const double s = std::sqrt(x.hi);
  const DD p = TwoProduct(s, s);
  return FastTwoSum(s, (((x.hi - p.hi) - p.lo) + x.lo) / (2 * s));
}

// 1 / n to double-double: the remainder 1 - q n is exact.
DD Reciprocal(double n) {
  const double q = 1 / n;
  const DD p = TwoProduct(q, n);
  return FastTwoSum(q, ((1 - p.hi) - p.lo) / n);
}

DD Scale(DD x, double powerOfTwo) { return {x.hi * powerOfTwo, x.lo * powerOfTwo}; }

// atan(u) for 0 <= u <= 1.
DD AtanOfUnitRange(DD u) {
  const DD one{1, 0};
  for (int i = 0; i < kHalvings; i++) u = Divide(u, Add(one, SquareRoot(Add(one, Multiply(u, u)))));
  // atan(w) = w (1 - z / 3 + z^2 / 5 - ...), z = w^2 <= 0.0097: the terms
  // past kSeriesTerms are below 2^-112 of the sum.
  const DD z = Multiply(u, u);
  double tail = 1.0 / (2 * kSeriesTerms - 1);
  for (int k = kSeriesTerms - 2; k >= kWideTerms; k--) tail = 1.0 / (2 * k + 1) - z.hi * tail;
  DD sum{tail, 0};
  for (int k = kWideTerms - 1; k >= 0; k--)
    sum = Add(Reciprocal(2 * k + 1), Negate(Multiply(z, sum)));
  return Scale(Multiply(u, sum), 1 << kHalvings);
}

}  // namespace

DoubleDouble AtanDoubleDouble(double x) {
  const double t = std::fabs(x);
  if (std::isnan(x) || t < kTinyArgument) return {x, 0};
  DD r;
  if (t > kHugeArgument) {
    r = kHalfPi;
  } else if (t > 1) {
    // atan(t) = pi / 2 - atan(1 / t).
    r = Add(kHalfPi, Negate(AtanOfUnitRange(Reciprocal(t))));
  } else {
    r = AtanOfUnitRange({t, 0});
  }
  return x < 0 ? Negate(r) : r;
}

double ExactAtan(double x) {
  const DD r = AtanDoubleDouble(x);
  return r.hi + r.lo;
}
