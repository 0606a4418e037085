// The keys of the pages outside play: a key acts once per press, and only
// once it has been let go since it last acted, even across pages.
#pragma once
#include <cstdint>

#include "frame/held_repeat.h"

// The pad, with Return and the keypad's Enter read as fire: they choose as
// fire does on these pages, and only there.
int32_t PollMenuPad();
// Sets the latch of every choose or direction key held now (Return and the
// keypad's Enter included): keys held when a page opens do nothing there
// until released.
void LatchHeldKeys();
// Clears the latch of every fire or direction key that is up in gs.padBits.
void ClearReleasedLatches();
// True once per press of any of `bits` in gs.padBits: only while `latch` is
// clear, which it then sets.
bool Pressed(int bits, int32_t& latch);

// Called once a frame: true on the press of `bit`, as Pressed, then while it
// stays held as the held-key rule (frame/held_repeat.h) repeats a value
// (LANK, the stage, the difficulty).
bool Stepped(int bit, int32_t& latch, HeldStep& held);
