// Waiting on another program from the test's side, in real time: the
// program's own pace is never asserted, only that a thing comes about
// within a bound a busy machine keeps.
#pragma once
#include <chrono>
#include <functional>
#include <thread>

#include "cpu_time.h"

namespace window_test {

inline void Pause(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// True once `condition` holds; false if `seconds` pass first.
inline bool WaitFor(double seconds, const std::function<bool()>& condition) {
  const double deadline = MonotonicSeconds() + seconds;
  while (!condition()) {
    if (MonotonicSeconds() > deadline) return false;
    Pause(0.001);
  }
  return true;
}

}  // namespace window_test
