/*
 * Checks whether a rectangle of a bitmap appears on the X root window where the letterboxed 640 x
 * 480 game picture would put it. The constructor counts the rectangle's non-black pixels once.
 * Shown grabs the screen rows the rectangle spans and maps each lit pixel's centre to a screen
 * pixel, counting exact RGB matches.
 */
#include "screen_probe.h"

#include <cstdint>

#include "xvfb_session.h"

#include <X11/Xutil.h>

namespace window_test {
namespace {

// The screen pixel whose centre falls on the picture pixel's centre.
int ScreenOf(int texel, int offset, int span, int texels) {
  // Example: texel 0 of 640 across a 1280-pixel span gives 0 + 0.5 * 1280 / 640 = 1.
  return offset + static_cast<int>((texel + 0.5) * span / texels);
}

constexpr int kGameW = 640, kGameH = 480;

}  // namespace

PictureProbe::PictureProbe(const Bitmap& picture, PictureRect from, int atX, int atY)
    : picture_(picture),
      from_(from),
      atX_(atX),
      atY_(atY),
      box_(sdl_backend::Letterbox(kScreenW, kScreenH)) {
  for (int y = from_.y; y < from_.y + from_.h; y++)
    for (int x = from_.x; x < from_.x + from_.w; x++) lit_ += picture_.at(x, y) != 0 ? 1 : 0;
}

bool PictureProbe::Shown(Display* x) const {
  const int top = ScreenOf(atY_, box_.y, box_.h, kGameH);
  const int bottom = ScreenOf(atY_ + from_.h - 1, box_.y, box_.h, kGameH) + 1;
  XImage* shown =
      XGetImage(x, DefaultRootWindow(x), box_.x, top, box_.w, bottom - top, AllPlanes, ZPixmap);
  if (!shown) return false;
  int same = 0;
  for (int dy = 0; dy < from_.h; dy++) {
    for (int dx = 0; dx < from_.w; dx++) {
      const uint32_t want = picture_.at(from_.x + dx, from_.y + dy);
      if (want == 0) continue;
      // The offset is 0 here because the grabbed image already starts at box_.x.
      const int sx = ScreenOf(atX_ + dx, 0, box_.w, kGameW);
      const int sy = ScreenOf(atY_ + dy, box_.y, box_.h, kGameH) - top;
      same += (XGetPixel(shown, sx, sy) & 0xFFFFFF) == want ? 1 : 0;
    }
  }
  XDestroyImage(shown);
  return lit_ > 0 && same * 10 >= lit_ * 9;
}

}  // namespace window_test
