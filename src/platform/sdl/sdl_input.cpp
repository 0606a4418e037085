// Keyboard and the first game controller, plugged in or out at any time.
#include "platform/common/bindings.h"
#include "platform/platform.h"
#include "platform/sdl/input_map.h"
#include "platform/sdl/sdl_backend.h"

namespace sdl_backend {
namespace {

// The one open controller, or null when none is open.
SDL_GameController* controller = nullptr;
// The Enter key of an Alt+Enter still held, else SDL_SCANCODE_UNKNOWN.
SDL_Scancode shortcutEnter = SDL_SCANCODE_UNKNOWN;

// While the Enter of an Alt+Enter is held, that Enter and both Alt keys read as up to the game.
bool HiddenByShortcut(SDL_Scancode key) {
  if (shortcutEnter == SDL_SCANCODE_UNKNOWN) return false;
  return key == shortcutEnter || key == SDL_SCANCODE_LALT || key == SDL_SCANCODE_RALT;
}

ControllerState ReadController(SDL_GameController* pad) {
  ControllerState s;
  s.leftX = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX);
  s.leftY = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY);
  s.dpadUp = SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_UP);
  s.dpadDown = SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  s.dpadLeft = SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  s.dpadRight = SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  // The order here is the order of the indexes in buttons.
  static const SDL_GameControllerButton kButtons[kButtonCount] = {
      SDL_CONTROLLER_BUTTON_A,
      SDL_CONTROLLER_BUTTON_B,
      SDL_CONTROLLER_BUTTON_X,
      SDL_CONTROLLER_BUTTON_Y,
      SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
      SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
      SDL_CONTROLLER_BUTTON_BACK};
  for (int i = 0; i < kButtonCount; i++)
    s.buttons[i] = SDL_GameControllerGetButton(pad, kButtons[i]);
  s.start = SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_START);
  return s;
}

}  // namespace

// Does nothing while a pad is open. Otherwise it opens the first joystick index that SDL accepts
// as a game controller.
void OpenFirstController() {
  if (controller) return;
  for (int i = 0; i < SDL_NumJoysticks(); i++) {
    if (!SDL_IsGameController(i)) continue;
    controller = SDL_GameControllerOpen(i);
    if (controller) return;
  }
}

// Removal of any pad other than the open one is ignored, by comparing instance IDs.
void HandleControllerEvent(const SDL_Event& event) {
  if (event.type == SDL_CONTROLLERDEVICEADDED) {
    OpenFirstController();
  } else if (event.type == SDL_CONTROLLERDEVICEREMOVED && controller &&
             event.cdevice.which ==
                 SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller))) {
    SDL_GameControllerClose(controller);
    controller = nullptr;
    // Another pad still plugged in takes over.
    OpenFirstController();
  }
}

// The key-up check runs first, so releasing the shortcut's Enter clears it even though that event
// then returns false. Returns true only for a fresh, unrepeated Alt with Return or keypad Enter.
bool TakeFullScreenShortcut(const SDL_Event& event) {
  if (event.type == SDL_KEYUP && event.key.keysym.scancode == shortcutEnter)
    shortcutEnter = SDL_SCANCODE_UNKNOWN;
  if (event.type != SDL_KEYDOWN || event.key.repeat || !(event.key.keysym.mod & KMOD_ALT))
    return false;
  const SDL_Scancode key = event.key.keysym.scancode;
  if (key != SDL_SCANCODE_RETURN && key != SDL_SCANCODE_KP_ENTER) return false;
  shortcutEnter = key;
  return true;
}

void CloseInput() {
  if (controller) SDL_GameControllerClose(controller);
  controller = nullptr;
  shortcutEnter = SDL_SCANCODE_UNKNOWN;
}

}  // namespace sdl_backend

// Translates a set-one scan code. Unknown codes, codes outside the key-state array and keys hidden
// by the shortcut all read as 0.
int IsKeyDown(int scanCode) {
  const SDL_Scancode key = sdl_backend::FromSetOne(scanCode);
  int count = 0;
  const Uint8* keys = SDL_GetKeyboardState(&count);
  if (key == SDL_SCANCODE_UNKNOWN || sdl_backend::HiddenByShortcut(key)) return 0;
  return keys && key < count && keys[key] ? 1 : 0;
}

// Any other device reads as 0. Keyboard bits and controller bits are OR-ed, so either source can
// set a bit.
int ReadPad(int device) {
  if (device != 0x1001) return 0;
  int count = 0;
  const Uint8* keys = SDL_GetKeyboardState(&count);
  int bits = sdl_backend::PadBitsFromKeys(keys, count);
  if (sdl_backend::controller)
    bits |=
        sdl_backend::PadBitsFromController(sdl_backend::ReadController(sdl_backend::controller));
  return bits;
}

int FastForwardKeyDown() { return IsKeyDown(BindingsInUse().keys[kActionFastForward]); }

// Either the bound pause key or the controller's Start button counts as pause.
int PauseKeyDown() {
  if (IsKeyDown(BindingsInUse().keys[kActionPause])) return 1;
  return sdl_backend::controller && sdl_backend::ReadController(sdl_backend::controller).start ? 1
                                                                                               : 0;
}
