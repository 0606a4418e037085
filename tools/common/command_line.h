// Numbers on the tools' command lines.
#pragma once
#include <cstdint>
#include <cstdlib>

// A whole decimal number from lowest to highest, nothing after it.
template <class T>
bool ParseNumber(const char* text, int64_t lowest, int64_t highest, T& value) {
  char* end = nullptr;
  const long long v = std::strtoll(text, &end, 10);
  if (end == text || *end || v < lowest || v > highest) return false;
  value = static_cast<T>(v);
  return true;
}
