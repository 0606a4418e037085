/*
 * Mixes the effects and the music into 16-bit stereo samples in memory. Play loads each WAV once
 * per path into a cache, converted to 44100 Hz stereo, and starts it on one of its handle's
 * voices. Render zeroes the output, adds the music, then adds every busy voice at the effects
 * level scaled by its sound's volume. The music is a FluidSynth player owned by Parts, replaced by
 * PlayMusic and given its gain by SetLevels. Voices point into the cached chunks, which are never
 * erased, so those pointers stay valid while HaltEffects drops only the voices.
 */
#include "platform/offscreen/offscreen_sound.h"

#include <SDL.h>
#include <fluidsynth.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/mix_math.h"
#include "platform/sdl/sound_font.h"

namespace offscreen {
namespace {

constexpr int kMaxVoices = 16;  // as the kit allows a sound
// SDL_mixer sets FluidSynth's gain to volume * 1.2 / full: 1.2 at full.
constexpr double kFullMusicGain = 1.2;
// FluidSynth renders the music in blocks of this many sample frames.
constexpr int kMusicBlock = 4096;

using Samples = std::vector<int16_t>;  // interleaved stereo

// A WAV file in the mixer's format, converted by SDL as SDL_mixer converts it.
bool LoadChunk(const std::string& path, Samples& out) {
  SDL_AudioSpec loaded;
  Uint8* data = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(path.c_str(), &loaded, &data, &length)) return false;
  SDL_AudioCVT cvt;
  const int built = SDL_BuildAudioCVT(&cvt, loaded.format, loaded.channels, loaded.freq,
                                      AUDIO_S16SYS, kSoundChannels, kSampleRate);
  if (built < 0) {
    SDL_FreeWAV(data);
    return false;
  }
  // SDL_ConvertAudio converts in place and may grow the data, so the buffer is len_mult times the
  // loaded length.
  std::vector<Uint8> buffer(static_cast<size_t>(length) * (cvt.len_mult > 0 ? cvt.len_mult : 1));
  std::memcpy(buffer.data(), data, length);
  SDL_FreeWAV(data);
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(length);
  // A built value of 0 means no conversion is needed, and the loaded bytes are used as they are.
  if (built > 0 && SDL_ConvertAudio(&cvt) != 0) return false;
  const int bytes = built > 0 ? cvt.len_cvt : static_cast<int>(length);
  // An odd trailing byte is dropped by the division.
  out.assign(static_cast<size_t>(bytes) / sizeof(int16_t), 0);
  std::memcpy(out.data(), buffer.data(), out.size() * sizeof(int16_t));
  return true;
}

struct Voice {
  const Samples* chunk = nullptr;
  // Counts int16 samples, not frames: two per stereo frame.
  size_t at = 0;  // samples of the chunk played
  bool Busy() const { return chunk && at < chunk->size(); }
};

struct Sound {
  int volume = 10000;
  std::vector<Voice> voices;
  // For each voice, the start number it last got from the shared counter; PickVoice gets these
  // together with the busy flags.
  std::vector<unsigned long> startOrder;
};

struct Music {
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  fluid_player_t* player = nullptr;
  Samples block;
  size_t blockAt = 0;  // samples of `block` already mixed

  ~Music() {
    if (player) {
      fluid_player_stop(player);
      delete_fluid_player(player);
    }
    if (synth) delete_fluid_synth(synth);
    if (settings) delete_fluid_settings(settings);
  }
};

}  // namespace

struct SoundTrack::Parts {
  int musicLevel = kFullVolume, effectsLevel = kFullVolume;
  std::map<std::string, Samples> chunks;  // by path
  std::map<int, Sound> sounds;            // by handle: the kit's channel order
  unsigned long starts = 0;
  sdl_backend::ShownFrames frames;
  std::unique_ptr<Music> music;
  Samples mix;
};

SoundTrack::SoundTrack() : parts_(std::make_unique<Parts>()) {}
SoundTrack::~SoundTrack() = default;

void SoundTrack::SetLevels(int music, int effects) {
  parts_->musicLevel = music;
  parts_->effectsLevel = effects;
  // Gain is the level's mixer volume times 1.2 over kMixerFull, so a level that maps to kMixerFull
  // gives 1.2.
  if (parts_->music)
    fluid_synth_set_gain(parts_->music->synth,
                         static_cast<float>(sdl_backend::LevelMixerVolume(music) * kFullMusicGain /
                                            sdl_backend::kMixerFull));
}

bool SoundTrack::Play(int handle, const std::string& path, int voices, int volume) {
  Parts& p = *parts_;
  auto chunk = p.chunks.find(path);
  if (chunk == p.chunks.end()) {
    Samples samples;
    if (!LoadChunk(path, samples)) return false;
    chunk = p.chunks.emplace(path, std::move(samples)).first;
  }
  // At effects level 0 the file is still loaded and success reported, but nothing starts and no
  // Sound entry is made.
  if (p.effectsLevel == 0) return true;
  Sound& sound = p.sounds[handle];
  const int count = std::clamp(voices, 1, kMaxVoices);
  // The voice vectors are sized on the first play of a handle.
  if (sound.voices.empty()) {
    sound.voices.resize(count);
    sound.startOrder.assign(count, 0);
  }
  sound.volume = volume;
  bool busy[kMaxVoices] = {};
  bool anyBusy = false;
  for (int i = 0; i < count; i++) {
    busy[i] = sound.voices[i].Busy();
    anyBusy = anyBusy || busy[i];
  }
  // When MayStart refuses, Play still reports success with nothing started.
  if (!sdl_backend::MayStart(p.frames, anyBusy)) return true;
  const int voice = sdl_backend::PickVoice(busy, sound.startOrder.data(), count);
  // Pre-increment makes start numbers begin at 1, so 0 marks a voice never started.
  sound.startOrder[voice] = ++p.starts;
  sound.voices[voice] = {&chunk->second, 0};
  return true;
}

void SoundTrack::HaltEffects() { parts_->sounds.clear(); }

void SoundTrack::FrameEnded(bool shown) { sdl_backend::NoteFrameEnd(parts_->frames, shown); }

std::string SoundTrack::PlayMusic(const std::string& path, bool loop) {
  Parts& p = *parts_;
  // The old music is dropped first, so a failed call leaves no music playing; a half-built Music
  // is freed by its destructor on return.
  p.music.reset();
  auto music = std::make_unique<Music>();
  music->settings = new_fluid_settings();
  fluid_settings_setnum(music->settings, "synth.sample-rate", kSampleRate);
  music->synth = new_fluid_synth(music->settings);
  if (!music->synth) return "FluidSynth cannot start";
  if (fluid_synth_sfload(music->synth, sdl_backend::kSmallSoundFont, 1) == FLUID_FAILED)
    return std::string("no soundfont ") + sdl_backend::kSmallSoundFont;
  music->player = new_fluid_player(music->synth);
  if (!music->player || fluid_player_add(music->player, path.c_str()) != FLUID_OK)
    return "cannot read " + path;
  // -1 repeats the piece forever; 1 plays it once.
  fluid_player_set_loop(music->player, loop ? -1 : 1);
  fluid_player_play(music->player);
  p.music = std::move(music);
  // Applies the current music level to the new synth's gain.
  SetLevels(p.musicLevel, p.effectsLevel);
  return "";
}

void SoundTrack::StopMusic() { parts_->music.reset(); }

namespace {

// The music's next samples, added at full mixer volume as SDL_mixer adds it.
void MixMusic(Music& music, int16_t* out, int frames) {
  size_t want = static_cast<size_t>(frames) * kSoundChannels;
  while (want > 0) {
    // The block starts empty, so the first call fills it.
    if (music.blockAt == music.block.size()) {
      music.block.assign(static_cast<size_t>(kMusicBlock) * kSoundChannels, 0);
      // Left samples go to even and right to odd offsets of the same buffer, interleaving them.
      fluid_synth_write_s16(music.synth, kMusicBlock, music.block.data(), 0, 2, music.block.data(),
                            1, 2);
      music.blockAt = 0;
    }
    // For example 1000 frames want 2000 samples; a fresh block of 8192 gives 2000 and keeps 6192
    // for the next call.
    const size_t n = std::min(want, music.block.size() - music.blockAt);
    SDL_MixAudioFormat(reinterpret_cast<Uint8*>(out),
                       reinterpret_cast<const Uint8*>(music.block.data() + music.blockAt),
                       AUDIO_S16SYS, static_cast<Uint32>(n * sizeof(int16_t)), SDL_MIX_MAXVOLUME);
    music.blockAt += n;
    out += n;
    want -= n;
  }
}

}  // namespace

void SoundTrack::Render(int16_t* out, int frames) {
  Parts& p = *parts_;
  const size_t samples = static_cast<size_t>(frames) * kSoundChannels;
  // SDL_MixAudioFormat adds into the output, so it must start silent.
  std::fill(out, out + samples, 0);
  if (p.music) MixMusic(*p.music, out, frames);
  const int channelVolume = sdl_backend::LevelMixerVolume(p.effectsLevel);
  for (auto& [handle, sound] : p.sounds) {
    // Each sound's mixer volume scales the effects level's channel volume.
    const int volume =
        channelVolume * sdl_backend::MixerVolume(sound.volume) / sdl_backend::kMixerFull;
    for (Voice& voice : sound.voices) {
      if (!voice.Busy()) continue;
      // A voice ending within this call fills only its remaining samples; it stays in place,
      // merely no longer busy.
      const size_t n = std::min(samples, voice.chunk->size() - voice.at);
      SDL_MixAudioFormat(reinterpret_cast<Uint8*>(out),
                         reinterpret_cast<const Uint8*>(voice.chunk->data() + voice.at),
                         AUDIO_S16SYS, static_cast<Uint32>(n * sizeof(int16_t)), volume);
      voice.at += n;
    }
  }
}

}  // namespace offscreen
