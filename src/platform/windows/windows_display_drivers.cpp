// Windows has one video driver that shows a picture: SDL's own "windows".
#include "platform/sdl/sdl_backend.h"

namespace sdl_backend {

// A driver the user names still stands.
void ChooseDisplayDrivers() {
  if (!SDL_getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "windows");
}

}  // namespace sdl_backend
