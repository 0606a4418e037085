// Music in the browser and on Windows: each MIDI piece was rendered to OGG
// when the build was made, and OGG loads at once, so a request loads there
// and then on the game's thread (a page's only one) and waits to be taken as
// a finished load would.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/common/program_name.h"
#include "platform/sdl/music_loader.h"

namespace sdl_backend {
namespace {

constexpr char kMidiEnding[] = ".mid";
constexpr char kRenderedEnding[] = ".ogg";

std::vector<std::pair<MusicRequest, Mix_Music*>>& Loaded() {
  static std::vector<std::pair<MusicRequest, Mix_Music*>> loaded;
  return loaded;
}

std::string Rendered(const std::string& path) {
  const std::string::size_type ending = path.size() - (sizeof kMidiEnding - 1);
  if (path.size() < sizeof kMidiEnding || path.compare(ending, std::string::npos, kMidiEnding) != 0)
    return path;
  return path.substr(0, ending) + kRenderedEnding;
}

}  // namespace

void RequestMusic(const MusicRequest& request) {
  for (const auto& piece : Loaded())
    if (piece.first == request) return;
  const std::string path = Rendered(request.path);
  Mix_Music* music = Mix_LoadMUS(path.c_str());
  // Silence would be the only sign of a render missing from the page's data.
  if (!music) SayLine("cannot load the music %s: %s", path.c_str(), Mix_GetError());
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
