/*
 * Fits the 640 x 480 picture into a window as the largest centred box of its shape.
 */
#include "platform/sdl/letterbox.h"

#include "platform/sdl/sdl_backend.h"

namespace sdl_backend {

Box Letterbox(int windowW, int windowH) {
  if (windowW <= 0 || windowH <= 0) return {0, 0, 0, 0};
  // Compare windowW / 640 with windowH / 480 without rounding.
  Box box;
  // For 1920 x 1080, 921600 > 691200, so the height is kept: w = 1440, x = 240, y = 0.
  if (static_cast<long long>(windowW) * kScreenH <= static_cast<long long>(windowH) * kScreenW) {
    box.w = windowW;
    box.h = static_cast<int>(static_cast<long long>(windowW) * kScreenH / kScreenW);
  } else {
    box.h = windowH;
    box.w = static_cast<int>(static_cast<long long>(windowH) * kScreenW / kScreenH);
  }
  box.x = (windowW - box.w) / 2;
  box.y = (windowH - box.h) / 2;
  return box;
}

}  // namespace sdl_backend
