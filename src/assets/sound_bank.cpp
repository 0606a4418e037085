/*
 * Switches the background music and reloads the sound effects whenever the track changes. A call
 * with the id already playing returns at once. Otherwise SelectMusic stops the music, plays and
 * stops the new track once under MIDI mode 0, then frees the sounds and reloads the ten effects
 * under mode 1. It then starts the track again and records the id.
 */
#include "assets/assets.h"
#include "assets/data_folder.h"
#include "platform/platform.h"
#include "world/game_state.h"

namespace {

const char* const kMusicFiles[4] = {"titl.mid", "bgm01.mid", "bgm02.mid", "end.mid"};

// handle is a pointer to the GameState field that receives this effect's loaded sound, so one loop
// fills every field.
struct Effect {
  int32_t GameState::*handle;
  const char* name;
  int volume;
};

const Effect kEffects[10] = {
    {&GameState::sndHit, "hit.wav", 9000},
    {&GameState::sndBak1, "bak1.wav", 9000},
    {&GameState::sndTekitama, "tekitama.wav", 5000},
    {&GameState::sndJikitama, "jikitama.wav", 9000},
    {&GameState::sndBak2, "bak2.wav", 9000},
    {&GameState::sndBak3, "bak3.wav", 9000},
    {&GameState::sndCursol, "cursol.wav", 9000},
    {&GameState::sndShot, "shot.wav", 9000},
    {&GameState::sndGure, "gure.wav", 9000},
    {&GameState::sndExt, "ext.wav", 9000},
};

}  // namespace

void SelectMusic(int id) {
  if (id == gs.currentMusic) return;
  // Ids outside 0..3 mean no music, but the sounds are still reloaded and currentMusic still
  // becomes id, so repeating that id returns early.
  const char* music = (id >= 0 && id < 4) ? kMusicFiles[id] : nullptr;

  StopMusic();
  gs.currentMusic = -1;
  SelectMidiMode(0);
  if (music) PlayMusic(DataPath(music).c_str(), 3);
  StopMusic();
  gs.currentMusic = -1;
  SelectMidiMode(1);

  // Effects are reloaded on every music change, so their handles are valid only after this loop.
  FreeAllSounds(0);
  for (const Effect& e : kEffects) {
    gs.*e.handle = LoadSound(DataPath(e.name).c_str(), 3);
    SetSoundVolume(e.volume, gs.*e.handle);
  }

  if (music) PlayMusic(DataPath(music).c_str(), 3);
  gs.currentMusic = id;
}
