/*
 * Gives RealWindowTest its own Xlib connection to the game's window, as other X clients see it.
 * SetUp opens the window through the base fixture, then asks SDL for the window's X11 id. The
 * helpers use that connection and id to read the window's size or to send it key events.
 */
#include "real_window.h"

#include "platform/sdl/sdl_backend.h"
#include "xvfb_session.h"

#include <SDL_syswm.h>

namespace window_test {

void RealWindowTest::SetUp() {
  WindowTest::SetUp();
  if (IsSkipped() || HasFatalFailure()) return;
  OpenWindow();
  if (HasFatalFailure()) return;
  x_.reset(XOpenDisplay(nullptr));
  ASSERT_TRUE(x_);
  SDL_SysWMinfo info;
  // SDL_GetWindowWMInfo needs the version field filled with the compiled SDL version before it is
  // called.
  SDL_VERSION(&info.version);
  ASSERT_TRUE(SDL_GetWindowWMInfo(sdl_backend::TheVideo().window, &info));
  window_ = info.info.x11.window;
}

void RealWindowTest::Size(int& width, int& height) {
  Window root;
  int x, y;
  unsigned w = 0, h = 0, border, depth;
  XGetGeometry(x_.get(), window_, &root, &x, &y, &w, &h, &border, &depth);
  width = static_cast<int>(w);
  height = static_cast<int>(h);
}

bool RealWindowTest::CoversTheScreen() {
  int w, h;
  Size(w, h);
  return w == kScreenW && h == kScreenH;
}

void RealWindowTest::SendKey(KeySym key, bool down) {
  XEvent e = {};
  e.xkey.type = down ? KeyPress : KeyRelease;
  e.xkey.display = x_.get();
  e.xkey.window = window_;
  e.xkey.root = DefaultRootWindow(x_.get());
  e.xkey.keycode = XKeysymToKeycode(x_.get(), key);
  e.xkey.same_screen = True;
  XSendEvent(x_.get(), window_, True, down ? KeyPressMask : KeyReleaseMask, &e);
  // Xlib buffers requests, so the event is flushed now rather than waiting for some later call on
  // this connection.
  XFlush(x_.get());
}

}  // namespace window_test
