/*
 * Swaps a trailing .mid for .ogg.
 */
#include "platform/sdl/rendered_music.h"

namespace sdl_backend {
namespace {

constexpr char kMidiEnding[] = ".mid";
constexpr char kRenderedEnding[] = ".ogg";

}  // namespace

std::string RenderedMusicPath(const std::string& midiPath) {
  constexpr std::string::size_type kEndingSize = sizeof kMidiEnding - 1;
  // Case and position matter: "a.MID" and "a.mid.bak" come back unchanged, while "a.mid" becomes
  // "a.ogg".
  if (midiPath.size() < kEndingSize ||
      midiPath.compare(midiPath.size() - kEndingSize, kEndingSize, kMidiEnding) != 0)
    return midiPath;
  return midiPath.substr(0, midiPath.size() - kEndingSize) + kRenderedEnding;
}

}  // namespace sdl_backend
