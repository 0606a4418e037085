// Sound effects and MIDI music over SDL_mixer. Without a sound device every
// call here does nothing and the game runs silent.
#include <SDL_mixer.h>

#include <vector>

#include "platform/platform.h"
#include "platform/sdl/mix_math.h"
#include "platform/sdl/sdl_backend.h"

namespace sdl_backend {
namespace {

// The two MIDI paths. Debian's SDL_mixer plays MIDI through FluidSynth (its
// built-in Timidity would only step in if a Timidity patch set were
// installed), and FluidSynth needs a General MIDI soundfont. Both paths name
// the small TimGM6mb bank, which the music is written for and which loads in
// about 0.1 s; a music change loads the piece once on each path, so the far
// larger FluidR3 (seconds to load) would stall the game.
//   0: TimGM6mb only; without it the piece stays silent.
//   1: TimGM6mb, or, when that file is missing, the system's default
//      soundfont as SDL_mixer finds it by itself.
const char* const kSmallSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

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
  Mix_Music* music = nullptr;
  int midiMode = 1;
};

Audio& TheAudio() {
  static Audio audio;
  return audio;
}

Sound* Find(int handle) {
  Audio& a = TheAudio();
  if (handle <= 0 || handle >= static_cast<int>(a.sounds.size()) || !a.sounds[handle].chunk)
    return nullptr;
  return &a.sounds[handle];
}

void FreeMusic() {
  Audio& a = TheAudio();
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

}  // namespace

bool OpenAudio() {
  Audio& a = TheAudio();
  if (a.open) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_Init(MIX_INIT_MID);
  a.channelsAllocated = Mix_AllocateChannels(-1);
  a.open = true;
  return true;
}

void CloseAudio() {
  Audio& a = TheAudio();
  if (!a.open) return;
  FreeMusic();
  FreeAllSounds(0);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  a = Audio();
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
  if (a.channelsUsed + voices > a.channelsAllocated)
    a.channelsAllocated = Mix_AllocateChannels(a.channelsUsed + voices);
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
  const int voices = static_cast<int>(sound->startOrder.size());
  bool busy[sdl_backend::kMaxVoices] = {};
  for (int i = 0; i < voices; i++) busy[i] = Mix_Playing(sound->firstChannel + i) != 0;
  const int voice = sdl_backend::PickVoice(busy, sound->startOrder.data(), voices);
  sound->startOrder[voice] = ++TheAudio().starts;
  // Playing on a busy channel restarts it from the beginning.
  return Mix_PlayChannel(sound->firstChannel + voice, sound->chunk, 0) >= 0 ? 0 : -1;
}

int PlayMusic(const char* path, int mode) {
  sdl_backend::Audio& a = TheAudio();
  if (!a.open || !path) return -1;
  sdl_backend::FreeMusic();
  const bool small = sdl_backend::FileExists(sdl_backend::kSmallSoundFont);
  if (!small && a.midiMode == 0) return -1;
  Mix_SetSoundFonts(small ? sdl_backend::kSmallSoundFont : nullptr);
  a.music = Mix_LoadMUS(path);
  if (!a.music) return -1;
  if (Mix_PlayMusic(a.music, mode == 3 ? -1 : 1) != 0) {
    sdl_backend::FreeMusic();
    return -1;
  }
  return 0;
}

int StopMusic() {
  sdl_backend::FreeMusic();
  return 0;
}

int SelectMidiMode(int mode) {
  TheAudio().midiMode = mode == 0 ? 0 : 1;
  return 0;
}
