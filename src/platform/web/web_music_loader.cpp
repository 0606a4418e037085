// Music in the browser and on Windows: every piece asked for is one rendered
// to OGG when the build was made, and OGG loads at once, so a request loads
// there and then on the game's thread (a page's only one) and waits to be
// taken as a finished load would.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/common/program_name.h"
#include "platform/sdl/music_loader.h"

namespace sdl_backend {
namespace {

std::vector<std::pair<MusicRequest, Mix_Music*>>& Loaded() {
  static std::vector<std::pair<MusicRequest, Mix_Music*>> loaded;
  return loaded;
}

}  // namespace

void RequestMusic(const MusicRequest& request) {
  for (const auto& piece : Loaded())
    if (piece.first == request) return;
  Mix_Music* music = Mix_LoadMUS(request.path.c_str());
  // Silence would be the only sign of a piece that cannot be played.
  if (!music) SayLine("cannot load the music %s: %s", request.path.c_str(), Mix_GetError());
  Loaded().emplace_back(request, music);
}

bool TakeLoadedMusic(MusicRequest& request, Mix_Music*& music) {
  if (Loaded().empty()) return false;
  request = Loaded().front().first;
  music = Loaded().front().second;
  Loaded().erase(Loaded().begin());
  return true;
}

void StopMusicLoader() {
  for (auto& piece : Loaded())
    if (piece.second) Mix_FreeMusic(piece.second);
  Loaded().clear();
}

}  // namespace sdl_backend
