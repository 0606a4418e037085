// Sound arithmetic of the SDL backend, free of SDL so it can be checked alone.
#pragma once

namespace sdl_backend {

// Kit volume 0..10000 ((10000 - v) / 100 dB below full) as a mixer volume
// 0..128; only volume 0 or less is silent.
int MixerVolume(int volume);

// Which of a sound's voices a new play takes: the first idle one, or, when all
// are busy, the one started longest ago. startOrder grows with every start.
int PickVoice(const bool* busy, const unsigned long* startOrder, int voices);

}  // namespace sdl_backend
