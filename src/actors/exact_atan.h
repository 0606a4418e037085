// The arctangent the game's headings use, the same on every C runtime:
// correctly rounded, built from + - * / and sqrt alone, which IEEE rounds
// alike everywhere, where each runtime's own atan may miss by an ulp.
#pragma once

// A double-double: the value is hi + lo, with |lo| at most half an ulp of hi.
struct DoubleDouble {
  double hi = 0, lo = 0;
};

// atan(x) before the final rounding, within kAtanErrorBound of its size
// (2^-102.3 at worst where morvane-atanproof looked; a rough sum of each
// step's bound gives 2^-99.7); exposed for that tool and the tests.
DoubleDouble AtanDoubleDouble(double x);
constexpr double kAtanErrorBound = 0x1p-99;
// atan(x) rounded to nearest: hi + lo of the above.
double ExactAtan(double x);
