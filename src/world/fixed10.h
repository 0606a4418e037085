// Fixed10, the unit of every position and speed in the world: 1024 to a
// pixel, so an actor moves smoothly at slow speeds in integer arithmetic.
#pragma once
#include <cstdint>

// One pixel in Fixed10.
constexpr int32_t kFixed10 = 1024;

constexpr int32_t ToFixed(int32_t pixels) { return pixels * kFixed10; }
constexpr int64_t ToFixed(int64_t pixels) { return pixels * kFixed10; }
// Whole pixels, truncated toward zero as the game has always counted them.
constexpr int32_t ToPixels(int32_t fixed) { return fixed / kFixed10; }
constexpr int64_t ToPixels(int64_t fixed) { return fixed / kFixed10; }
