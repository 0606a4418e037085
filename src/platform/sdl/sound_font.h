// The soundfont the music is written for: the small TimGM6mb bank, which
// loads in about 0.1 s (the far larger FluidR3 takes seconds). The window's
// mixer and the off-screen sound track both play the pieces with it.
#pragma once

namespace sdl_backend {

constexpr const char* kSmallSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

}  // namespace sdl_backend
