/*
 * Switches the music track and reloads every sound effect along with it. SelectMusic frees all
 * sounds, loads the ten effects into their handles in gs through member pointers and sets each
 * one's volume, then starts the track. gs.currentMusic records the track playing, so asking for it
 * again does nothing. An id outside 0 to 3 still reloads the effects but plays no music.
 */
#include "platform/platform.h"
#include "run/game_state.h"
#include "shell/assets.h"

namespace {

const char* const kMusicFiles[4] = {"data/titl.mid", "data/bgm01.mid", "data/bgm02.mid",
                                    "data/end.mid"};

struct Effect {
  // The gs field that receives the loaded handle.
  int32_t GameState::*handle;
  const char* path;
  int volume;
};

const Effect kEffects[10] = {
    {&GameState::sndHit, "data/hit.wav", 9000},
    {&GameState::sndBak1, "data/bak1.wav", 9000},
    {&GameState::sndTekitama, "data/tekitama.wav", 5000},
    {&GameState::sndJikitama, "data/jikitama.wav", 9000},
    {&GameState::sndBak2, "data/bak2.wav", 9000},
    {&GameState::sndBak3, "data/bak3.wav", 9000},
    {&GameState::sndCursol, "data/cursol.wav", 9000},
    {&GameState::sndShot, "data/shot.wav", 9000},
    {&GameState::sndGure, "data/gure.wav", 9000},
    {&GameState::sndExt, "data/ext.wav", 9000},
};

}  // namespace

void SelectMusic(int id) {
  if (id == gs.currentMusic) return;
  const char* music = (id >= 0 && id < 4) ? kMusicFiles[id] : nullptr;

  StopMusic();
  gs.currentMusic = -1;
  SelectMidiMode(0);
  if (music) PlayMusic(music, 3);
  StopMusic();
  gs.currentMusic = -1;
  SelectMidiMode(1);

  FreeAllSounds(0);
  for (const Effect& e : kEffects) {
    gs.*e.handle = LoadSound(e.path, 3);
    SetSoundVolume(e.volume, gs.*e.handle);
  }

  if (music) PlayMusic(music, 3);
  gs.currentMusic = id;
}
