// The kit's clock in the browser. A wait hands the browser its thread back
// (through ASYNCIFY), so the page draws and takes input while the game waits;
// a spin here would freeze the tab.
#include <emscripten.h>

#include <cmath>
#include <cstdint>

#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"

namespace {

// Chromium runs timers on aligned wake-ups, up to about 4 ms after the time
// asked for. A wait that must end on time leaves its timer this much early and
// covers the rest with messages to itself: each comes back at once, and the
// page runs between them.
constexpr double kMessagedTailMs = 4.5;

double OriginMs() {
  static const double origin = emscripten_get_now();
  return origin;
}
// Readings count from the program's start, as the desktop clock's do.
[[maybe_unused]] const double startedMs = OriginMs();

int ToKitMs(double sinceOriginMs) {
  // Wraps after 24 days; the frame pacing only ever subtracts readings.
  return static_cast<int>(static_cast<uint32_t>(static_cast<int64_t>(sinceOriginMs)));
}

// Waits until `at` on the page's clock, the last `tailMs` by messages; with
// no tail the timer alone ends the wait. The game goes on through the
// runtime's own callback wrapper, as after emscripten_sleep, so a program that
// ends after this wait exits as the page expects. The page's measurements are
// told how long the game waited.
// (The preprocessor would split an arrow, so plain functions.)
EM_JS(void, WaitUntil, (double at, double tailMs), {
  Asyncify.handleSleep(function(wakeUp) {
    const from = performance.now();
    const channel = Module.morvaneWake || (Module.morvaneWake = new MessageChannel());
    function message(then) {
      channel.port1.onmessage = then;
      channel.port2.postMessage(0);
    }
    function step() {
      const left = at - performance.now();
      if (left <= 0) {
        if (Module.onSlept) Module.onSlept(from, performance.now());
        callUserCallback(wakeUp);
      } else if (left > tailMs) {
        setTimeout(step, tailMs ? Math.floor(left - tailMs) : Math.ceil(left));
      } else {
        message(step);
      }
    }
    // Never woken before the game has handed the thread back.
    message(step);
  });
});

}  // namespace

int NowMs() { return ToKitMs(emscripten_get_now() - OriginMs()); }

void SleepMs(int ms) {
  if (ms > 0) emscripten_sleep(static_cast<unsigned>(ms));
}

void SleepUntilMs(int deadlineMs) {
  const double sinceOrigin = emscripten_get_now() - OriginMs();
  const int32_t ahead = deadlineMs - ToKitMs(sinceOrigin);
  if (ahead <= 0) return;
  // The deadline is the start of that millisecond. After a flip that showed
  // nothing a late wake-up costs nothing the player sees.
  const double at = OriginMs() + std::floor(sinceOrigin) + ahead;
  WaitUntil(at, sdl_backend::LastFlipIdle() ? 0.0 : kMessagedTailMs);
}
