// The message pump: window closing, focus and exposure, the full-screen
// shortcut, pads plugged in or out, and music whose load has finished.
#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/x11_window.h"

namespace sdl_backend {
namespace {

// True when keys held at a focus gain wait to be read as presses.
bool HandleWindowEvent(const SDL_WindowEvent& event) {
  Video& v = TheVideo();
  if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
    v.focus = true;
    return PressKeysHeldAtFocus();
  }
  if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) v.focus = false;
  switch (event.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: ShowAgainAtNextFlip(); break;
    default: break;
  }
  return false;
}

// One round of SDL's polling; true when it left X events for another round.
bool PollRound() {
  bool again = false;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) TheVideo().closing = true;
    if (event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET)
      ForgetBackBuffer();
    if (event.type == SDL_WINDOWEVENT && HandleWindowEvent(event.window)) again = true;
    if (TakeFullScreenShortcut(event)) ToggleFullScreen();
    HandleControllerEvent(event);
    HandleX11Event(event);
  }
  return again;
}

}  // namespace
}  // namespace sdl_backend

int PumpMessages() {
  sdl_backend::Video& v = sdl_backend::TheVideo();
  // SDL reads the window system once per round, so the held keys handed to
  // it at a focus gain come in with a second round.
  if (sdl_backend::PollRound()) sdl_backend::PollRound();
  // A window destroyed from outside ends the game as a close does.
  if (sdl_backend::X11WindowLost()) {
    v.closing = true;
    v.focus = false;
  }
  sdl_backend::ServiceMusic();
  return v.closing ? -1 : 0;
}
