// The SDL kit's sound without a device: the effects mixed as its mixer mixes
// them (the same voices, volumes and fast-forward rule) over the music, which
// FluidSynth plays from the same pieces and soundfont, into samples in memory.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace offscreen {

// As the kit opens its mixer: 44100 Hz, 16-bit stereo.
constexpr int kSampleRate = 44100;
constexpr int kSoundChannels = 2;

class SoundTrack {
 public:
  SoundTrack();
  ~SoundTrack();
  SoundTrack(const SoundTrack&) = delete;
  SoundTrack& operator=(const SoundTrack&) = delete;

  // The player's levels, 0 to kFullVolume, as the kit's SetMusicVolume and
  // SetEffectsVolume take them.
  void SetLevels(int music, int effects);
  // PlaySound: `handle` names the sound and its voices (each sound owns its
  // own), `path` its file, `volume` the kit's 0..10000. False when the file
  // cannot be read.
  bool Play(int handle, const std::string& path, int voices, int volume);
  // FreeAllSounds: every effect stops.
  void HaltEffects();
  void FrameEnded(bool shown);
  // PlayMusic, mode 3 looping; "" when the soundfont or piece is missing.
  // Returns why it plays nothing, or "".
  std::string PlayMusic(const std::string& path, bool loop);
  void StopMusic();
  // The next `frames` sample frames, interleaved stereo.
  void Render(int16_t* out, int frames);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace offscreen
