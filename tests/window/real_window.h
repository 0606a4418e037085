// Tests that look at the game's window from a second X connection, as the
// window manager and other clients do.
#pragma once
#include <memory>

#include "window_fixture.h"

// Xlib's macros (None, Bool, ...) clash with GoogleTest's names: include last.
#include <X11/Xlib.h>

namespace window_test {

class RealWindowTest : public WindowTest {
 protected:
  void SetUp() override;

  void Size(int& width, int& height);
  bool CoversTheScreen();
  // A key event sent straight to the window.
  void SendKey(KeySym key, bool down);

  struct CloseDisplay {
    void operator()(Display* d) const { XCloseDisplay(d); }
  };
  std::unique_ptr<Display, CloseDisplay> x_;
  Window window_ = 0;
};

}  // namespace window_test
