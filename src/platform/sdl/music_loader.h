// MIDI pieces loaded on a worker thread. FluidSynth reads the whole sound font
// for every piece it loads, which would stall the frame that changes the music.
#pragma once
#include <SDL_mixer.h>

#include <string>

namespace sdl_backend {

struct MusicRequest {
  std::string path;
  std::string soundFonts;  // empty: SDL_mixer finds the system's default
  bool operator==(const MusicRequest& other) const {
    return path == other.path && soundFonts == other.soundFonts;
  }
};

// Queues the load unless that very piece is already loading or waiting to be
// taken; a newer request replaces one not yet begun.
void RequestMusic(const MusicRequest& request);
// A finished load, false when there is none. The music (nullptr when the load
// failed) is the caller's to play or free.
bool TakeLoadedMusic(MusicRequest& request, Mix_Music*& music);
// Waits for the load in progress and frees every piece not taken.
void StopMusicLoader();

}  // namespace sdl_backend
