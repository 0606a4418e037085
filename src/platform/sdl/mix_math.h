// Sound arithmetic of the SDL backend, free of SDL so it can be checked alone.
#pragma once

namespace sdl_backend {

// The mixer's full volume, which leaves a sound as it was.
constexpr int kMixerFull = 128;

// A player's level 0..kFullVolume as a mixer volume: kMixerFull at full.
int LevelMixerVolume(int level);

// Kit volume 0..10000 ((10000 - v) / 100 dB below full) as a mixer volume
// 0..128; only volume 0 or less is silent.
int MixerVolume(int volume);

// Which of a sound's voices a new play takes: the first idle one, or, when all
// are busy, the one started longest ago. startOrder grows with every start.
int PickVoice(const bool* busy, const unsigned long* startOrder, int voices);

// Fast forward runs several frames of play for each picture shown, so their
// starts pile up: one effect started eight times lands on one sample, and an
// effect restarted every picture overlaps itself on all its voices; the mix
// clips. So while frames go unshown a sound does not start over itself; at
// normal speed every start plays as the game asks.
struct ShownFrames {
  bool unshownNow = false;     // since the last picture
  bool unshownBefore = false;  // in the frames the last picture stood for
};
void NoteFrameEnd(ShownFrames& frames, bool shown);
bool MayStart(const ShownFrames& frames, bool voiceBusy);

}  // namespace sdl_backend
