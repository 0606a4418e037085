// ALSA prints its own errors when it finds no sound card; the game says so in
// one line of its own instead.
#pragma once

namespace sdl_backend {

// Before SDL opens audio. Loads the same ALSA library SDL will load, so the
// quiet handler stays in force; nothing happens where there is no ALSA.
void QuietAlsaErrors();

}  // namespace sdl_backend
