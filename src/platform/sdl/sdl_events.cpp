// The message pump: window closing and focus, the full-screen shortcut, pads
// plugged in or out, and music whose load has finished.
#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/x11_window.h"

namespace sdl_backend {
namespace {

void HandleWindowEvent(const SDL_WindowEvent& event) {
  Video& v = TheVideo();
  if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
    v.focus = true;
    PressKeysHeldAtFocus();
  } else if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
    v.focus = false;
  }
}

}  // namespace
}  // namespace sdl_backend

int PumpMessages() {
  sdl_backend::Video& v = sdl_backend::TheVideo();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) v.closing = true;
    if (event.type == SDL_WINDOWEVENT) sdl_backend::HandleWindowEvent(event.window);
    if (sdl_backend::TakeFullScreenShortcut(event)) sdl_backend::ToggleFullScreen();
    sdl_backend::HandleControllerEvent(event);
    sdl_backend::HandleX11Event(event);
  }
  // A window destroyed from outside ends the game as a close does.
  if (sdl_backend::X11WindowLost()) {
    v.closing = true;
    v.focus = false;
  }
  sdl_backend::ServiceMusic();
  return v.closing ? -1 : 0;
}
