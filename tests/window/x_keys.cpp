/*
 * Fakes key presses through XTEST on the display named by DISPLAY, each XKey keeping its own
 * connection and one keysym's key code. Press sends a key-down and waits on XSync. Release and the
 * destructor send the key-up only after a press that succeeded.
 */
#include "x_keys.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace window_test {

XKey::XKey(unsigned long keySym) : display_(XOpenDisplay(nullptr)), keyCode_(0) {
  if (display_) keyCode_ = XKeysymToKeycode(static_cast<Display*>(display_), keySym);
}

XKey::~XKey() {
  Release();
  if (display_) XCloseDisplay(static_cast<Display*>(display_));
}

bool XKey::Press() {
  Display* x = static_cast<Display*>(display_);
  int event, error, major, minor;
  // A key code of 0 means the keysym has no key on this keyboard.
  if (!x || keyCode_ == 0 || !XTestQueryExtension(x, &event, &error, &major, &minor)) return false;
  XTestFakeKeyEvent(x, keyCode_, True, CurrentTime);
  XSync(x, False);
  down_ = true;
  return true;
}

void XKey::Release() {
  if (!down_) return;
  Display* x = static_cast<Display*>(display_);
  XTestFakeKeyEvent(x, keyCode_, False, CurrentTime);
  XSync(x, False);
  down_ = false;
}

}  // namespace window_test
