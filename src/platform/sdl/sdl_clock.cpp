// The kit's clock: the system's monotonic clock in milliseconds, and sleeps.
// The frame end sleeps to a deadline on the same clock, so the two must not
// differ.
#include <cstdint>

#include "platform/platform.h"
#include "platform/sdl/monotonic.h"
#include "platform/sdl/sdl_backend.h"

namespace {

using sdl_backend::MonotonicNs;

constexpr int64_t kNsPerMs = 1000000;
// A sleep wakes a little late, about 0.1 ms on an idle machine: it ends this
// far before the deadline and the rest is spun, so frames end on time while
// costing little of a core.
constexpr int64_t kSpinNs = 200000;

int64_t OriginNs() {
  static const int64_t origin = MonotonicNs();
  return origin;
}
// Readings count from the program's start, so they begin near 0 like the
// frame end's first lastFrameMs.
[[maybe_unused]] const int64_t startedNs = OriginNs();

int64_t SinceOriginNs() {
  const int64_t origin = OriginNs();
  return MonotonicNs() - origin;
}

int ToKitMs(int64_t sinceOriginNs) {
  // Wraps after 24 days; the frame pacing only ever subtracts readings.
  return static_cast<int>(static_cast<uint32_t>(sinceOriginNs / kNsPerMs));
}

void SleepUntilNs(int64_t sinceOriginNs) {
  sdl_backend::SleepUntilMonotonicNs(OriginNs() + sinceOriginNs);
}

}  // namespace

int NowMs() { return ToKitMs(SinceOriginNs()); }

void SleepMs(int ms) {
  if (ms > 0) SleepUntilNs(SinceOriginNs() + ms * kNsPerMs);
}

void SleepUntilMs(int deadlineMs) {
  const int64_t now = SinceOriginNs();
  const int32_t ahead = deadlineMs - ToKitMs(now);
  if (ahead <= 0) return;
  // The deadline is the start of that millisecond.
  const int64_t deadline = (now / kNsPerMs + ahead) * kNsPerMs;
  // After a flip that showed nothing the wake-up's own lateness is good
  // enough: it stays inside the deadline's millisecond.
  if (sdl_backend::LastFlipIdle()) {
    SleepUntilNs(deadline);
    return;
  }
  SleepUntilNs(deadline - kSpinNs);
  while (SinceOriginNs() < deadline) {
  }
}
