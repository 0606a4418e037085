/*
 * Keeps one process-wide record of the SDL window's X11 display and window, filled by
 * WatchX11Window and cleared by StopWatchingX11Window, and marks it lost when that window is
 * destroyed or its connection dies. The Xlib error handlers installed at watch time swallow errors
 * on the watched display once it is lost, or when a request names the gone window; every other
 * error goes to whatever handler was there before. HandleX11Event must be given the
 * SDL_SYSWMEVENTs that the watch turns on, so that it can see the window's DestroyNotify.
 * PressKeysHeldAtFocus reads the server's keymap and puts synthetic KeyPress events back into the
 * queue.
 */
#include "platform/sdl/x11_window.h"

#include <SDL_syswm.h>
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace sdl_backend {
namespace {

// One shared record, because Xlib calls the handlers with no pointer of our own; `lost` is cleared
// only when the whole record is reset.
struct Watch {
  Display* display = nullptr;
  Window window = 0;
  bool lost = false;
  XErrorHandler previousError = nullptr;
  XIOErrorHandler previousIOError = nullptr;
};

Watch& TheWatch() {
  static Watch watch;
  return watch;
}

int OnError(Display* display, XErrorEvent* error) {
  Watch& w = TheWatch();
  // Requests still naming the destroyed window fail; they end nothing.
  const bool windowGone = (error->error_code == BadWindow || error->error_code == BadDrawable) &&
                          error->resourceid == w.window;
  // Once lost, every error on this display returns 0, so Xlib goes on instead of passing it to the
  // previous handler.
  if (display == w.display && (w.lost || windowGone)) {
    w.lost = true;
    return 0;
  }
  return w.previousError ? w.previousError(display, error) : 0;
}

int OnIOError(Display* display) {
  const Watch& w = TheWatch();
  if (display == w.display) return 0;  // OnConnectionLost decides
  return w.previousIOError ? w.previousIOError(display) : 0;
}

// Returning instead of exiting leaves the dead connection inert.
void OnConnectionLost(Display*, void*) { TheWatch().lost = true; }

}  // namespace

void WatchX11Window(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  Watch& w = TheWatch();
  // Starting afresh drops any `lost` left over from an earlier watch.
  w = Watch();
  w.display = info.info.x11.display;
  w.window = info.info.x11.window;
  // The previous handlers are kept so that unrelated errors reach them and StopWatchingX11Window
  // can put them back.
  w.previousError = XSetErrorHandler(OnError);
  w.previousIOError = XSetIOErrorHandler(OnIOError);
  XSetIOErrorExitHandler(w.display, OnConnectionLost, nullptr);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void StopWatchingX11Window() {
  Watch& w = TheWatch();
  if (!w.display) return;
  SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE);
  XSetErrorHandler(w.previousError);
  XSetIOErrorHandler(w.previousIOError);
  w = Watch();
}

bool X11WindowLost() { return TheWatch().lost; }

void HandleX11Event(const SDL_Event& event) {
  Watch& w = TheWatch();
  if (event.type != SDL_SYSWMEVENT || !w.display || event.syswm.msg->subsystem != SDL_SYSWM_X11)
    return;
  const XEvent& x = event.syswm.msg->msg.x11.event;
  if (x.type == DestroyNotify && x.xdestroywindow.window == w.window) w.lost = true;
}

bool PressKeysHeldAtFocus() {
  const Watch& w = TheWatch();
  if (!w.display || w.lost) return false;
  bool pressed = false;
  char keys[32];
  XQueryKeymap(w.display, keys);
  // Keycodes below 8 are never used; `keys` holds one bit per keycode, so code 38 is bit 6 of byte
  // 4.
  for (int code = 8; code < 256; code++) {
    if (!(keys[code / 8] & (1 << (code % 8)))) continue;
    // Group 0, level 0: the key's unshifted symbol.
    const KeySym sym = XkbKeycodeToKeysym(w.display, static_cast<KeyCode>(code), 0, 0);
    // Modifiers SDL brings in itself; a held Enter must not repeat Alt+Enter.
    if (IsModifierKey(sym) || sym == XK_Return || sym == XK_KP_Enter) continue;
    XEvent press = {};
    press.xkey.type = KeyPress;
    press.xkey.display = w.display;
    press.xkey.window = w.window;
    press.xkey.root = DefaultRootWindow(w.display);
    press.xkey.time = CurrentTime;
    press.xkey.keycode = static_cast<unsigned>(code);
    press.xkey.same_screen = True;
    // Into this connection's own queue: SDL reads it as the key going down,
    // named by its own keyboard map.
    XPutBackEvent(w.display, &press);
    pressed = true;
  }
  return pressed;
}

}  // namespace sdl_backend
