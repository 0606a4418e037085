// CLOCK_MONOTONIC, and clock_nanosleep to an absolute reading of it.
#include <time.h>

#include <cerrno>

#include "platform/sdl/monotonic.h"

namespace sdl_backend {
namespace {

constexpr int64_t kNsPerSecond = 1000000000;

}  // namespace

int64_t MonotonicNs() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<int64_t>(t.tv_sec) * kNsPerSecond + t.tv_nsec;
}

void SleepUntilMonotonicNs(int64_t at) {
  const timespec t = {static_cast<time_t>(at / kNsPerSecond), static_cast<long>(at % kNsPerSecond)};
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) == EINTR) {
  }
}

}  // namespace sdl_backend
