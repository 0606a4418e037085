// Sine and exponential from + - * / only, so every machine with IEEE doubles
// writes the same samples whatever its maths library.
#pragma once

constexpr double kPi = 3.14159265358979323846;

// sin(2 pi cycles).
double Sine(double cycles);
double Exp(double x);
// 2 to the power x, for pitch sweeps and semitones.
double Pow2(double x);
double Log2(double x);  // x > 0
