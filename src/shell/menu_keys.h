// The keys of the pages outside play: a key acts once per press, and only
// once it has been let go since it last acted, even across pages.
#pragma once
#include <cstdint>

// A key held on a value (LANK, the stage, the difficulty) steps it again
// after this many frames, then every kRepeatEveryFrames: counted in frames,
// so a slow or busy machine repeats no sooner.
constexpr int32_t kRepeatDelayFrames = 20, kRepeatEveryFrames = 3;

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

// How long a key has stood held since it stepped a value on its press.
struct HeldStep {
  int32_t frames = -1;  // -1: not pressed on this page, so it never repeats
};
// Called once a frame: true on the press of `bit`, as Pressed, then while it
// stays held after kRepeatDelayFrames and every kRepeatEveryFrames after.
bool Stepped(int bit, int32_t& latch, HeldStep& held);
