// The performance counter, and a sleep on a high-resolution waitable timer:
// Windows 10 wakes it within a fraction of a millisecond, where Sleep() would
// round up to the scheduler's tick. An older system (or one without the
// flag) gets a plain timer with the tick set to 1 ms.
#include <windows.h>

#include "platform/sdl/monotonic.h"

namespace sdl_backend {
namespace {

constexpr int64_t kNsPerSecond = 1000000000;
constexpr int64_t kNsPerTimerUnit = 100;
#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
constexpr DWORD CREATE_WAITABLE_TIMER_HIGH_RESOLUTION = 0x2;
#endif

int64_t CounterFrequency() {
  static const int64_t frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return static_cast<int64_t>(f.QuadPart);
  }();
  return frequency;
}

HANDLE MakeTimer() {
  HANDLE timer = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION,
                                        TIMER_ALL_ACCESS);
  if (timer) return timer;
  timeBeginPeriod(1);
  return CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
}

}  // namespace

int64_t MonotonicNs() {
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  const int64_t frequency = CounterFrequency();
  return now.QuadPart / frequency * kNsPerSecond +
         now.QuadPart % frequency * kNsPerSecond / frequency;
}

// A timer may fire a hair early by the counter: the wait goes on until the
// counter has passed `at`. Each thread that sleeps has its own timer.
void SleepUntilMonotonicNs(int64_t at) {
  thread_local const HANDLE timer = MakeTimer();
  for (int64_t ahead = at - MonotonicNs(); ahead > 0; ahead = at - MonotonicNs()) {
    LARGE_INTEGER due;
    due.QuadPart = -((ahead + kNsPerTimerUnit - 1) / kNsPerTimerUnit);  // relative
    if (timer && SetWaitableTimer(timer, &due, 0, nullptr, nullptr, FALSE))
      WaitForSingleObject(timer, INFINITE);
    else
      Sleep(0);
  }
}

}  // namespace sdl_backend
