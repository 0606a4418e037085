// The kit: every window, drawing, sound, input and clock operation the game
// uses goes through these calls. Two backends implement them: SDL for the
// game, headless for tests and tools. Handles are positive; 0 and -1 are never
// valid, so an empty table entry or a failed load draws and plays nothing.
#pragma once

int SetWindowTitle(const char* text);
void SetWindowed(int windowed);  // before PlatformInit: 1 opens a window, 0 full screen
int PlatformInit();              // 0, or -1 when no real display can be opened
const char* PlatformError();     // why PlatformInit failed
// The window's icon from a BMP file; -1 when it cannot be read.
int SetWindowIcon(const char* path);
int SetScreenMode(int width, int height, int colourBits, int refreshHz);
int PlatformEnd();
int PumpMessages();    // -1 once the window is closing
int WindowHasFocus();  // 1 while the game's window has keyboard focus
int NowMs();           // monotonic milliseconds
void SleepMs(int ms);
// Returns once NowMs reads at least deadlineMs, within a fraction of a
// millisecond of that moment; at once when it already does.
void SleepUntilMs(int deadlineMs);

int IsKeyDown(int scanCode);  // PC set-1 scan codes: 1 Esc, 0x10 Q, 0x39 Space
int ReadPad(int device);      // 0x1001: keyboard plus first game controller
// 1 while the pause key (P unless rebound) or the first game controller's
// Start button is held; neither is ever part of ReadPad.
int PauseKeyDown();
// 1 while the fast forward key (Q unless rebound) is held.
int FastForwardKeyDown();

// What a player can bind a key to; the first six set pad bits.
enum Action {
  kActionUp,
  kActionDown,
  kActionLeft,
  kActionRight,
  kActionFire,
  kActionBomb,
  kActionFastForward,
  kActionPause,
  kActionCount
};
// Actions a game controller button can be bound to: fire and bomb.
constexpr int kFirstButtonAction = kActionFire, kButtonActionCount = 2;
constexpr int kButtonCount = 7;  // buttons a binding can name, 0..6

// Keys are named by SDL's scan code names ("Z", "Left Shift", "Keypad 2"),
// which name the physical key on every keyboard layout; "" for a code
// without one. 0 when the name is no key's.
const char* ScanCodeName(int scanCode);
int ScanCodeNamed(const char* name);
const char* PadButtonName(int button);  // "A", "B", ...; "" when out of range
// The bindings the kit reads keys and buttons through from now on, a copy of
// the value given (platform/common/bindings.h); the defaults until the first
// call.
struct Bindings;
void UseBindings(const Bindings& bindings);
const Bindings& BindingsInUse();
// What the player's own keyboard layout prints on the key bound to a pad bit
// (the first such key) or on a PC set-1 scan code, and the name of the game
// controller's button or stick bound to a pad bit; "" when there is none.
// Valid until the next call for the same bit or code.
const char* KeyLabel(int padBit);
const char* ScanCodeLabel(int scanCode);
const char* ButtonLabel(int padBit);

int SetDrawTarget(int target);  // -2: the back buffer
int ClearScreen();
int FlipScreen();

int LoadImage(const char* path);
int LoadImageGrid(const char* path, int count, int columns, int rows, int cellWidth, int cellHeight,
                  int* handles);
int CutImage(int x, int y, int width, int height, int source);
int FreeImage(int handle, int unused);
int DrawImageRotated(int centreX, int centreY, double scale, double angle, int handle,
                     int transparent, int flip);
int DrawPixel(int x, int y, unsigned colour);
// Darkens the whole draw target to keep / 255 of its brightness.
int DimScreen(int keep);
int SetBlend(int mode, int parameter);  // 0 plain; 2 additive, parameter / 255

int FreeAllSounds(int unused);
int LoadSound(const char* path, int voices);
int SetSoundVolume(int volume, int handle);  // 0..10000: (10000 - v) / 100 dB down
int PlaySound(int handle, int background, int fromStart);
// Every frame's end, shown or not (fast forward leaves most unshown), so the
// mix can tell a burst of frames from one.
void FrameEnded(int shown);
// 1: the music and the effects playing stand still where they are, as a
// pause wants; 0: they go on. The kit also holds them while the window is
// hidden or minimised.
void HoldSound(int held);
// 1: effects asked for start nothing, as while a replay is played through
// unseen to the frame a seek lands on; 0: they play again.
void MuteEffects(int muted);
int PlayMusic(const char* path, int mode);  // mode 3 loops
// The piece playing, or the one PlayMusic asked for last once it starts,
// goes on from `ms` after its start (round its length again as it loops).
// A kind of music the mixer cannot move in (MIDI through SDL_mixer 2.6's
// FluidSynth) goes on where it is.
void SeekMusic(int ms);
int StopMusic();
int SelectMidiMode(int mode);
// The player's levels, 0 (silent) to kFullVolume (as loud as the sounds
// were made); the effects level scales every sound's own volume.
constexpr int kFullVolume = 10;
void SetMusicVolume(int level);
void SetEffectsVolume(int level);

// The running program's folder, and the user's folder for the named program's
// saved files (made when missing); each ends in '/'. nullptr when the system
// cannot give it, with the reason in FolderError().
const char* ProgramFolder();
const char* UserDataFolder(const char* programName);
const char* FolderError();
// The user's folder for the named program's settings, ending in '/': under
// $XDG_CONFIG_HOME, or ~/.config when that is unset or not absolute. Not
// made here. nullptr, with the reason in FolderError(), without a home.
const char* UserConfigFolder(const char* programName);

// Pad bits of ReadPad(0x1001).
enum PadBit {
  kPadDown = 0x1,
  kPadLeft = 0x2,
  kPadRight = 0x4,
  kPadUp = 0x8,
  kPadFire = 0x10,
  kPadSpecial = 0x20,
  // The six other keys (C, A, S, D, Q, W), each of which a run takes for
  // the bomb key.
  kPadC = 0x40,
  kPadA = 0x80,
  kPadS = 0x100,
  kPadD = 0x200,
  kPadQ = 0x400,
  kPadW = 0x800,
};
constexpr int kPadOtherKeys = kPadC | kPadA | kPadS | kPadD | kPadQ | kPadW;
// Every bit a run takes for the bomb: its own and the six others.
constexpr int kPadBombBits = kPadSpecial | kPadOtherKeys;

enum ScanCode { kKeyEsc = 0x01, kKeyQ = 0x10, kKeyP = 0x19, kKeySpace = 0x39 };
// Return and the keypad's Enter, which choose on the title as fire does.
enum EnterKey { kKeyReturn = 0x1C, kKeyPadEnter = 0x9C };
