// The kit's clock in the browser. A sleep hands the browser its thread back
// (through ASYNCIFY), so the page draws and takes input while the game waits;
// a spin here would freeze the tab.
#include <emscripten.h>

#include <cstdint>

#include "platform/platform.h"

namespace {

double OriginMs() {
  static const double origin = emscripten_get_now();
  return origin;
}
// Readings count from the program's start, as the desktop clock's do.
[[maybe_unused]] const double startedMs = OriginMs();

}  // namespace

int NowMs() {
  // Wraps after 24 days; the frame pacing only ever subtracts readings.
  return static_cast<int>(
      static_cast<uint32_t>(static_cast<int64_t>(emscripten_get_now() - OriginMs())));
}

void SleepMs(int ms) {
  if (ms > 0) emscripten_sleep(static_cast<unsigned>(ms));
}

// The browser's timers wake a little late, never early, so a wait from the
// present millisecond reaches the deadline's start.
void SleepUntilMs(int deadlineMs) {
  const int32_t ahead = deadlineMs - NowMs();
  if (ahead <= 0) return;
  const double from = emscripten_get_now();
  emscripten_sleep(static_cast<unsigned>(ahead));
  // The page's measurements tell the game's own time from the waits.
  EM_ASM(
      {
        if (Module.onSlept) Module.onSlept($0, $1);
      },
      from, emscripten_get_now());
}
