#include "platform/sdl/mix_math.h"

#include <cmath>

#include "platform/platform.h"

namespace sdl_backend {

int LevelMixerVolume(int level) {
  if (level <= 0) return 0;
  if (level >= kFullVolume) return kMixerFull;
  return kMixerFull * level / kFullVolume;
}

int MixerVolume(int volume) {
  if (volume >= 10000) return kMixerFull;
  if (volume <= 0) return 0;
  const double decibels = (10000 - volume) / 100.0;
  const long mixer = std::lround(kMixerFull * std::pow(10.0, -decibels / 20.0));
  // A sound the game means to be heard must never round to silence.
  return mixer < 1 ? 1 : static_cast<int>(mixer);
}

int PickVoice(const bool* busy, const unsigned long* startOrder, int voices) {
  int oldest = 0;
  for (int i = 0; i < voices; i++) {
    if (!busy[i]) return i;
    if (startOrder[i] < startOrder[oldest]) oldest = i;
  }
  return oldest;
}

void NoteFrameEnd(ShownFrames& frames, bool shown) {
  if (!shown) {
    frames.unshownNow = true;
    return;
  }
  frames.unshownBefore = frames.unshownNow;
  frames.unshownNow = false;
}

bool MayStart(const ShownFrames& frames, bool voiceBusy) {
  // The first frame of a fast-forward picture has not yet ended unshown, so
  // the picture before it tells.
  const bool fastForward = frames.unshownNow || frames.unshownBefore;
  return !fastForward || !voiceBusy;
}

}  // namespace sdl_backend
