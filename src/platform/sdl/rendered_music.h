// Where the build left a MIDI piece rendered to OGG: beside it, under the
// same name. Every face of the kit prefers the render, which plays the same
// everywhere, needs no synthesizer and can be moved to any place in it.
#pragma once
#include <string>

namespace sdl_backend {

// The path itself when it names no MIDI file.
std::string RenderedMusicPath(const std::string& midiPath);

}  // namespace sdl_backend
