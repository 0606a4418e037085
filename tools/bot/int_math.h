// Small integer helpers of the autopilot.
#pragma once
#include <cmath>
#include <cstdint>

namespace bot {

inline int64_t Sq(int64_t v) { return v * v; }
inline int32_t Abs(int32_t v) { return v < 0 ? -v : v; }
// The whole part of the square root of a square sum.
inline int32_t Root(int64_t squares) {
  return static_cast<int32_t>(std::sqrt(static_cast<double>(squares)));
}

}  // namespace bot
