// The video drivers that show a picture on Linux.
#include "platform/sdl/sdl_backend.h"

namespace sdl_backend {

// Keeps SDL to the drivers that show a picture, so that when none opens its
// error says why. Wayland is left out when it has no socket to find: libwayland
// would only print its own complaint. A driver the user names still stands.
void ChooseDisplayDrivers() {
  if (SDL_getenv("SDL_VIDEODRIVER")) return;
  const bool wayland = SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("XDG_RUNTIME_DIR");
  SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
}

}  // namespace sdl_backend
