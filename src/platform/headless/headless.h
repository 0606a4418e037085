// Inspection and scripting side of the headless backend: tests and tools set
// the input, run the clock and read back what the game drew and played.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/common/bmp.h"

namespace headless {

enum class Op { Image, Pixel, Blend, Clear, Flip, Dim };

struct DrawCall {
  Op op;
  int handle;  // Image: the handle drawn
  int x, y;    // Image: centre; Pixel: the pixel
  double scale, angle;
  unsigned colour;      // Pixel
  int mode, parameter;  // Blend; for Image the blend in force; Dim: the keep
};

struct SoundCall {
  int handle;
  long frame;  // flips so far when it was played
};

// Everything back to a fresh process: no images, sounds, input, clock 0.
void Reset();

// Input for the following reads.
void SetPad(int bits);
void SetKey(int scanCode, bool down);
// Off after Reset: SetPad alone sets the pad. On, held keys also set pad
// bits through the key bindings, as the SDL backend's keyboard does.
void KeysDrivePad(bool on);
// The first game controller's buttons, indexed as PadButtonName names them;
// they set pad bits through the button bindings.
void SetButton(int button, bool down);
// The first game controller's Start button.
void SetPadStart(bool down);
void SetWindowClosing(bool closing);
// What WindowHasFocus answers; true until set otherwise.
void SetFocus(bool focus);
// Called at the end of every FlipScreen with the number of flips so far, so a
// script can set the next frame's input.
void OnFlip(std::function<void(long flips)> hook);
// Called with every drawing call as it is recorded (Flip aside), while the
// image it draws is still live: a cut may be freed before the flip.
void OnDraw(std::function<void(const DrawCall& call)> hook);

// Virtual clock: each NowMs read advances it by msPerRead; SleepMs adds its
// argument and SleepUntilMs moves it on to the deadline. No real time passes.
void SetClock(int ms, int msPerRead = 1);
void AdvanceClock(int ms);
int Clock();
long NowMsReads();
long SleepCalls();

// Drawing record: calls since the last flip, and those of the last flipped
// frame.
const std::vector<DrawCall>& PendingDraws();
const std::vector<DrawCall>& ShownFrame();
long FlipCount();
// Frame ends reported to the kit, shown or not.
long FrameEnds(bool shown);

// Software back buffer, off by default so long runs cost nothing. When on,
// every drawing call is also rasterised into a 640 x 480 picture.
void EnableRaster(bool on);
const Bitmap& BackBuffer();   // the picture being drawn
const Bitmap& ShownScreen();  // the last flipped picture

// Image records.
bool ImageValid(int handle);
bool ImageRect(int handle, int& x, int& y, int& w, int& h);  // within its source
std::string ImagePath(int handle);
int LiveImageCount();

// Sound and music record.
const std::vector<SoundCall>& SoundLog();
void ClearSoundLog();
bool SoundValid(int handle);
std::string SoundPath(int handle);
int SoundVolume(int handle);
int SoundVoices(int handle);
// "play <path> <mode>", "stop", "midi <mode>", "seek <ms>"
const std::vector<std::string>& MusicLog();
// The levels last set; at 0, or muted (MuteEffects), effects play nothing
// and are not logged.
// Whether the game holds the sound now (HoldSound), and how often it began to.
bool SoundHeld();
long SoundHolds();
int MusicLevel();
int EffectsLevel();
void ClearMusicLog();

std::string WindowTitle();
bool Windowed();  // as SetWindowed last asked
bool Initialised();
// PlatformInit fails with the reason from here on; nullptr lets it succeed.
void FailInit(const char* reason);
std::string WindowIcon();  // the path SetWindowIcon was last given

}  // namespace headless
