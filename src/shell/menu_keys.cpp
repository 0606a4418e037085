/*
 * Turns the pad into menu input that acts once per press. LatchHeldKeys arms the latches in gs
 * from the keys held now. Each frame gs.padBits is polled and ClearReleasedLatches frees the
 * latches of keys that are up. Pressed then acts only on a key whose latch is clear.
 */
#include "shell/menu_keys.h"

#include "frame/frame.h"
#include "platform/platform.h"
#include "world/game_state.h"

int32_t PollMenuPad() {
  int32_t bits = PollPad();
  if (IsKeyDown(kKeyReturn) || IsKeyDown(kKeyPadEnter)) bits |= kPadFire;
  return bits;
}

void LatchHeldKeys() {
  gs.padBits = PollMenuPad();
  gs.heldFire = (gs.padBits & kPadFire) ? 1 : 0;
  gs.heldUp = (gs.padBits & kPadUp) ? 1 : 0;
  gs.heldDown = (gs.padBits & kPadDown) ? 1 : 0;
  gs.heldLeft = (gs.padBits & kPadLeft) ? 1 : 0;
  gs.heldRight = (gs.padBits & kPadRight) ? 1 : 0;
}

void ClearReleasedLatches() {
  if (!(gs.padBits & kPadFire)) gs.heldFire = 0;
  if (!(gs.padBits & kPadUp)) gs.heldUp = 0;
  if (!(gs.padBits & kPadDown)) gs.heldDown = 0;
  if (!(gs.padBits & kPadLeft)) gs.heldLeft = 0;
  if (!(gs.padBits & kPadRight)) gs.heldRight = 0;
}

bool Pressed(int bits, int32_t& latch) {
  // With several bits, any one of them down counts, and a single latch stands for them all.
  if (!(gs.padBits & bits) || latch) return false;
  latch = 1;
  return true;
}

bool Stepped(int bit, int32_t& latch, HeldStep& held) {
  const bool pressed = Pressed(bit, latch);
  // The held-key rule gets both the fresh press and whether the key is still down, so a key held
  // on can repeat after its first step.
  return StepsNow(pressed, (gs.padBits & bit) != 0, held);
}
