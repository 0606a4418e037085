// The system's monotonic clock in nanoseconds, and a sleep until a reading of
// it. The kit's clock (sdl_clock.cpp) paces frames on these two alone.
#pragma once
#include <cstdint>

namespace sdl_backend {

int64_t MonotonicNs();
// Returns at `at` or a little after, never before.
void SleepUntilMonotonicNs(int64_t at);

}  // namespace sdl_backend
