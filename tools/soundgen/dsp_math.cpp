#include "dsp_math.h"

#include <cmath>

double Sine(double cycles) {
  double c = cycles - std::floor(cycles);  // 0..1
  // Fold to a quarter wave, where the series converges fast.
  double sign = 1.0;
  if (c >= 0.5) {
    c -= 0.5;
    sign = -1.0;
  }
  if (c > 0.25) c = 0.5 - c;
  const double x = 2.0 * kPi * c;
  const double x2 = x * x;
  double term = x, sum = x;
  for (int n = 1; n <= 8; n++) {
    term = -term * x2 / ((2.0 * n) * (2.0 * n + 1.0));
    sum += term;
  }
  return sign * sum;
}

double Exp(double x) {
  // exp(x) = exp(x / 2^k)^(2^k) with |x / 2^k| below 1/2.
  int k = 0;
  while ((x > 0.5 || x < -0.5) && k < 30) {
    x *= 0.5;
    k++;
  }
  double term = 1.0, sum = 1.0;
  for (int n = 1; n <= 14; n++) {
    term *= x / n;
    sum += term;
  }
  while (k-- > 0) sum *= sum;
  return sum;
}

double Pow2(double x) { return Exp(x * 0.69314718055994530942); }

double Log2(double x) {
  int exponent = 0;
  const double m = std::frexp(x, &exponent);  // exact: x = m 2^exponent, m in [0.5, 1)
  // ln m = 2 atanh(z) with z = (m - 1) / (m + 1), |z| <= 1/3.
  const double z = (m - 1.0) / (m + 1.0);
  const double z2 = z * z;
  double term = z, sum = z;
  for (int n = 1; n <= 20; n++) {
    term *= z2;
    sum += term / (2.0 * n + 1.0);
  }
  return exponent + 2.0 * sum / 0.69314718055994530942;
}
