// Whether a stretch of one of the game's pictures is on the suite's X
// screen, where the game's letterboxed 640 x 480 picture puts it: read from
// a second X connection, as the window manager and other clients see it.
#pragma once
#include "platform/common/bmp.h"
#include "platform/sdl/letterbox.h"

// Xlib's macros clash with GoogleTest's names: include last.
#include <X11/Xlib.h>

namespace window_test {

struct PictureRect {
  int x, y, w, h;
};

class PictureProbe {
 public:
  // `from` in `picture` is looked for at `atX`, `atY` of the game's picture.
  PictureProbe(const Bitmap& picture, PictureRect from, int atX, int atY);
  // The pixels of the stretch that are not black, which alone are compared.
  int lit() const { return lit_; }
  // True when nine in ten of them are on the screen.
  bool Shown(Display* x) const;

 private:
  Bitmap picture_;
  PictureRect from_;
  int atX_, atY_;
  sdl_backend::Box box_;
  int lit_ = 0;
};

}  // namespace window_test
