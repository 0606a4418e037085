// What SDL leaves undone on X11. A window destroyed from outside, or the
// connection to the X server killed, must end the game as a close does rather
// than through Xlib's error exit; and keys held before the window had focus
// must count as held. On other video drivers all of this does nothing.
#pragma once
#include <SDL.h>

namespace sdl_backend {

void WatchX11Window(SDL_Window* window);
// Before SDL_Quit, which restores its own handlers behind ours.
void StopWatchingX11Window();
// True once the window or the connection is gone: nothing may be drawn to the
// window or torn down through it any more.
bool X11WindowLost();
// Takes SDL's window-system events (SDL_SYSWMEVENT) for the watch.
void HandleX11Event(const SDL_Event& event);
// SDL brings in only the modifier keys held when the window gains focus; hand
// it the other held keys as presses, read at its next look at the window
// system. False when no key was handed over.
bool PressKeysHeldAtFocus();

}  // namespace sdl_backend
