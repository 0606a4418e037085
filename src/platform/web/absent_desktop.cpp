// What the desktop kit mends in X11 and ALSA has no counterpart in a page or
// on Windows: the canvas cannot be destroyed from outside, keys reach it as
// events, and the browser's audio prints nothing of its own; Windows has
// neither X11 nor ALSA.
#include "platform/sdl/alsa_quiet.h"
#include "platform/sdl/x11_window.h"

namespace sdl_backend {

void QuietAlsaErrors() {}
void WatchX11Window(SDL_Window*) {}
void StopWatchingX11Window() {}
bool X11WindowLost() { return false; }
void HandleX11Event(const SDL_Event&) {}
bool PressKeysHeldAtFocus() { return false; }

}  // namespace sdl_backend
