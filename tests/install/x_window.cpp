/*
 * Lets a test find the game's window on an X display and drive it with synthetic key events.
 * FindWindow searches the window tree depth first for a title, and SendKey delivers key presses
 * and releases through XSendEvent. StartARunAndQuit combines the two: it taps Z until the given
 * condition holds, then presses Escape until the game exits.
 */
#include "x_window.h"

#include <X11/keysym.h>

#include <chrono>
#include <cstring>
#include <thread>

namespace install_test {

int IgnoreXErrors(Display*, XErrorEvent*) { return 0; }

Window FindWindow(Display* x, Window w, const char* title) {
  char* name = nullptr;
  if (XFetchName(x, w, &name) && name) {
    const bool match = std::strcmp(name, title) == 0;
    XFree(name);
    if (match) return w;
  }
  Window root, parent, *children = nullptr;
  unsigned count = 0;
  // A window that has already vanished makes the query fail, and its subtree then counts as not
  // found.
  if (!XQueryTree(x, w, &root, &parent, &children, &count)) return 0;
  Window found = 0;
  for (unsigned i = 0; i < count && !found; i++) found = FindWindow(x, children[i], title);
  if (children) XFree(children);
  return found;
}

void SendKey(Display* x, Window w, KeySym key, bool down) {
  XEvent e = {};
  e.xkey.type = down ? KeyPress : KeyRelease;
  e.xkey.display = x;
  e.xkey.window = w;
  e.xkey.root = DefaultRootWindow(x);
  e.xkey.keycode = XKeysymToKeycode(x, key);
  e.xkey.same_screen = True;
  XSendEvent(x, w, True, down ? KeyPressMask : KeyReleaseMask, &e);
  // Flushing sends the event now instead of leaving it in Xlib's buffer.
  XFlush(x);
}

void StartARunAndQuit(Display* x, window_test::Program& game,
                      const std::function<bool()>& started) {
  const auto pause = [] { std::this_thread::sleep_for(std::chrono::milliseconds(50)); };
  // Up to 150 taps of 100 ms each, about 15 s, ending early when `started` holds or the game
  // exits.
  for (int i = 0; i < 150 && game.Running() && !started(); i++) {
    const Window w = FindWindow(x, DefaultRootWindow(x), "MORVANE");
    if (w) SendKey(x, w, XK_z, true);
    pause();
    if (w) SendKey(x, w, XK_z, false);
    pause();
  }
  // Escape is pressed and never released, up to 100 times at 50 ms intervals, until the game is no
  // longer running.
  for (int i = 0; i < 100 && game.Running(); i++) {
    const Window w = FindWindow(x, DefaultRootWindow(x), "MORVANE");
    if (w) SendKey(x, w, XK_Escape, true);
    pause();
  }
}

}  // namespace install_test
