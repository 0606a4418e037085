// The game's keyboard and pad vocabulary over SDL's: PC set-1 scan codes
// (E0-prefixed keys as 0x80 + code) and the pad bits of ReadPad(0x1001).
#pragma once
#include <SDL.h>

#include "platform/platform.h"

namespace sdl_backend {

// SDL_SCANCODE_UNKNOWN for codes outside the standard set.
SDL_Scancode FromSetOne(int scanCode);

// 0 for keys outside the standard set.
int ToSetOne(SDL_Scancode key);

// The first key that sets a pad bit; SDL_SCANCODE_UNKNOWN when none does.
SDL_Scancode FirstKeyFor(int padBit);

// Pad bits from a keyboard state indexed by SDL_Scancode, through the key
// bindings.
int PadBitsFromKeys(const Uint8* keys, int keyCount);

// Stick positions within a third of the range from centre count as centred.
constexpr int kStickDeadZone = 32767 / 3;

struct ControllerState {
  int leftX = 0, leftY = 0;  // SDL axis values, -32768..32767, y down
  bool dpadUp = false, dpadDown = false, dpadLeft = false, dpadRight = false;
  bool buttons[kButtonCount] = {};  // A, B, X, Y, LB, RB, Back
  bool start = false;               // pauses; never a pad bit
};

int PadBitsFromController(const ControllerState& state);

}  // namespace sdl_backend
