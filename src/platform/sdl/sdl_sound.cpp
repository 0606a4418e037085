// Sound effects and music over SDL_mixer. Without a sound device every
// call here does nothing and the game runs silent.
#include <SDL_mixer.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/alsa_quiet.h"
#include "platform/sdl/mix_math.h"
#include "platform/sdl/music_loader.h"
#include "platform/sdl/rendered_music.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/sound_font.h"

namespace sdl_backend {
namespace {

// The music plays the OGG render the build leaves beside each MIDI piece
// (rendered_music.h), on both MIDI paths. Without a render the two paths
// play the MIDI file itself: Debian's SDL_mixer plays MIDI through
// FluidSynth (its built-in Timidity would only step in if a Timidity patch
// set were installed), and FluidSynth needs a General MIDI soundfont. Both
// paths name the small bank of sound_font.h, the one the renders are made
// with. Pieces load on a worker thread, and the piece a music change asks
// for on both paths loads once.
//   0: that bank only; without it the piece stays silent.
//   1: that bank, or, when that file is missing, the system's default
//      soundfont as SDL_mixer finds it by itself.

constexpr int kMaxVoices = 16;

struct Sound {
  Mix_Chunk* chunk = nullptr;
  int firstChannel = 0;
  std::vector<unsigned long> startOrder;  // per voice
};

struct Audio {
  bool open = false;
  std::vector<Sound> sounds{1};  // slot 0 is never a handle; handles are never reused
  int channelsUsed = 0;
  int channelsAllocated = 0;
  unsigned long starts = 0;
  ShownFrames frames;
  Mix_Music* music = nullptr;  // playing
  bool wanted = false;         // `wish` is loading and plays once loaded
  MusicRequest wish;
  int loops = -1;
  int midiMode = 1;
  bool heldByGame = false, heldByWindow = false;
  bool held = false;  // as last applied to the mixer
  bool effectsMuted = false;
  int startAtMs = -1;  // where the wished piece starts; -1 at its start
  // How long the piece playing has been heard: from when it started, less
  // the time it stood held.
  Uint32 startedAt = 0, heldAt = 0, heldFor = 0;
};

Audio& TheAudio() {
  static Audio audio;
  return audio;
}

// The player's levels outlast the mixer being closed and opened again.
int musicLevel = kFullVolume;
int effectsLevel = kFullVolume;

// New channels start at full volume, so this follows every allocation.
void ApplyEffectsLevel() { Mix_Volume(-1, LevelMixerVolume(effectsLevel)); }

Sound* Find(int handle) {
  Audio& a = TheAudio();
  if (handle <= 0 || handle >= static_cast<int>(a.sounds.size()) || !a.sounds[handle].chunk)
    return nullptr;
  return &a.sounds[handle];
}

void FreeMusic() {
  Audio& a = TheAudio();
  a.wanted = false;
  if (!a.music) return;
  Mix_HaltMusic();
  Mix_FreeMusic(a.music);
  a.music = nullptr;
}

bool FileExists(const char* path) {
  SDL_RWops* file = SDL_RWFromFile(path, "rb");
  if (!file) return false;
  SDL_RWclose(file);
  return true;
}

int HeardMs() {
  const Audio& a = TheAudio();
  const Uint32 now = SDL_GetTicks();
  return static_cast<int>(now - a.startedAt - a.heldFor - (a.held ? now - a.heldAt : 0));
}

// False for a piece that cannot move: MIDI, which FluidSynth only plays on.
bool PositionMusic(int ms) {
  double at = ms / 1000.0;
  const double length = Mix_MusicDuration(TheAudio().music);
  if (length > 0) at = std::fmod(at, length);
  return Mix_SetMusicPosition(at) == 0;
}

// Once per run of the program, so a player wondering about the silence knows.
void SaySilent(const char* reason) {
  static bool said = false;
  if (said) return;
  said = true;
  std::fprintf(stderr, "MORVANE: no sound device (%s); playing silent.\n", reason);
}

}  // namespace

bool OpenAudio() {
  Audio& a = TheAudio();
  if (a.open) return true;
  QuietAlsaErrors();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    SaySilent(SDL_GetError());
    return false;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    SaySilent(Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // The mixer runs, but what it plays goes nowhere.
  const char* driver = SDL_GetCurrentAudioDriver();
  if (driver && SDL_strcasecmp(driver, "dummy") == 0) SaySilent("dummy audio driver");
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MID);
  a.channelsAllocated = Mix_AllocateChannels(-1);
  ApplyEffectsLevel();
  Mix_VolumeMusic(LevelMixerVolume(musicLevel));
  a.open = true;
  return true;
}

void CloseAudio() {
  Audio& a = TheAudio();
  if (!a.open) return;
  FreeMusic();
  StopMusicLoader();
  FreeAllSounds(0);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  a = Audio();
}

// A held mixer renders nothing: a pause or a hidden window then costs the
// sound thread next to nothing, and the music goes on where it stopped.
void ApplyHold() {
  Audio& a = TheAudio();
  const bool held = a.heldByGame || a.heldByWindow;
  if (!a.open || held == a.held) return;
  a.held = held;
  if (held) {
    a.heldAt = SDL_GetTicks();
  } else {
    a.heldFor += SDL_GetTicks() - a.heldAt;
  }
  if (held) {
    Mix_PauseMusic();
    Mix_Pause(-1);
  } else {
    Mix_ResumeMusic();
    Mix_Resume(-1);
  }
}

void HoldSoundForWindow(bool hidden) {
  TheAudio().heldByWindow = hidden;
  ApplyHold();
}

void ServiceMusic() {
  Audio& a = TheAudio();
  MusicRequest loaded;
  Mix_Music* music = nullptr;
  while (TakeLoadedMusic(loaded, music)) {
    const bool wished = a.wanted && loaded == a.wish;
    if (wished) a.wanted = false;
    if (!music) continue;
    if (wished && Mix_PlayMusic(music, a.loops) == 0) {
      a.music = music;
      a.startedAt = SDL_GetTicks();
      a.heldFor = 0;
      a.heldAt = a.startedAt;
      if (a.startAtMs >= 0) PositionMusic(a.startAtMs);
      if (a.held) Mix_PauseMusic();
    } else {
      Mix_FreeMusic(music);
    }
  }
}

}  // namespace sdl_backend

using sdl_backend::TheAudio;

int FreeAllSounds(int) {
  sdl_backend::Audio& a = TheAudio();
  if (!a.open) return 0;
  Mix_HaltChannel(-1);
  for (sdl_backend::Sound& sound : a.sounds) {
    if (sound.chunk) Mix_FreeChunk(sound.chunk);
    sound = sdl_backend::Sound();
  }
  a.channelsUsed = 0;
  return 0;
}

int LoadSound(const char* path, int voices) {
  sdl_backend::Audio& a = TheAudio();
  if (!a.open || !path) return -1;
  if (voices < 1) voices = 1;
  if (voices > sdl_backend::kMaxVoices) voices = sdl_backend::kMaxVoices;
  Mix_Chunk* chunk = Mix_LoadWAV(path);
  if (!chunk) return -1;
  // Each sound owns its voices, so one sound never cuts off another.
  if (a.channelsUsed + voices > a.channelsAllocated) {
    a.channelsAllocated = Mix_AllocateChannels(a.channelsUsed + voices);
    sdl_backend::ApplyEffectsLevel();
  }
  sdl_backend::Sound sound;
  sound.chunk = chunk;
  sound.firstChannel = a.channelsUsed;
  sound.startOrder.assign(voices, 0);
  a.channelsUsed += voices;
  a.sounds.push_back(sound);
  return static_cast<int>(a.sounds.size() - 1);
}

int SetSoundVolume(int volume, int handle) {
  sdl_backend::Sound* sound = sdl_backend::Find(handle);
  if (!sound) return -1;
  Mix_VolumeChunk(sound->chunk, sdl_backend::MixerVolume(volume));
  return 0;
}

int PlaySound(int handle, int, int) {
  sdl_backend::Sound* sound = sdl_backend::Find(handle);
  if (!sound) return -1;
  if (sdl_backend::effectsLevel == 0 || TheAudio().effectsMuted) return 0;
  const int voices = static_cast<int>(sound->startOrder.size());
  bool busy[sdl_backend::kMaxVoices] = {};
  bool anyBusy = false;
  for (int i = 0; i < voices; i++) {
    busy[i] = Mix_Playing(sound->firstChannel + i) != 0;
    anyBusy = anyBusy || busy[i];
  }
  if (!sdl_backend::MayStart(TheAudio().frames, anyBusy)) return 0;
  const int voice = sdl_backend::PickVoice(busy, sound->startOrder.data(), voices);
  sound->startOrder[voice] = ++TheAudio().starts;
  // Playing on a busy channel restarts it from the beginning.
  return Mix_PlayChannel(sound->firstChannel + voice, sound->chunk, 0) >= 0 ? 0 : -1;
}

void HoldSound(int held) {
  TheAudio().heldByGame = held != 0;
  sdl_backend::ApplyHold();
}

void MuteEffects(int muted) { TheAudio().effectsMuted = muted != 0; }

void FrameEnded(int shown) { sdl_backend::NoteFrameEnd(TheAudio().frames, shown != 0); }

int PlayMusic(const char* path, int mode) {
  sdl_backend::Audio& a = TheAudio();
  if (!a.open || !path) return -1;
  sdl_backend::FreeMusic();
  const std::string rendered = sdl_backend::RenderedMusicPath(path);
  if (sdl_backend::FileExists(rendered.c_str())) {
    // Rendered through the small bank already: both paths play it.
    a.wish = {rendered, ""};
  } else {
    const bool small = sdl_backend::FileExists(sdl_backend::kSmallSoundFont);
    if (!small && a.midiMode == 0) return -1;
    if (!sdl_backend::FileExists(path)) return -1;
    a.wish = {path, small ? sdl_backend::kSmallSoundFont : ""};
  }
  // Starts a few frames later, from the message pump, once loaded.
  a.loops = mode == 3 ? -1 : 1;
  a.wanted = true;
  a.startAtMs = -1;
  sdl_backend::RequestMusic(a.wish);
  return 0;
}

void SetMusicVolume(int level) {
  sdl_backend::musicLevel = level;
  if (TheAudio().open) Mix_VolumeMusic(sdl_backend::LevelMixerVolume(level));
}

void SetEffectsVolume(int level) {
  sdl_backend::effectsLevel = level;
  if (TheAudio().open) sdl_backend::ApplyEffectsLevel();
}

void SeekMusic(int ms) {
  sdl_backend::Audio& a = TheAudio();
  if (!a.open) return;
  if (a.wanted) {
    a.startAtMs = ms;
    return;
  }
  if (!a.music || sdl_backend::PositionMusic(ms)) return;
  // Unmoved, the piece goes on where it is, or starts again from its top
  // (loaded anew: FluidSynth would go on) when that is nearer the place.
  if (ms >= std::abs(ms - sdl_backend::HeardMs())) return;
  sdl_backend::FreeMusic();
  a.wanted = true;
  a.startAtMs = -1;
  sdl_backend::RequestMusic(a.wish);
}

int StopMusic() {
  sdl_backend::FreeMusic();
  return 0;
}

int SelectMidiMode(int mode) {
  TheAudio().midiMode = mode == 0 ? 0 : 1;
  return 0;
}
