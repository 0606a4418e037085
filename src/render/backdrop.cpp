/*
 * Draws a full-screen picture at the centre of the 640 x 480 screen, unscaled and unrotated.
 */
#include "render/backdrop.h"

#include "platform/platform.h"

namespace {

constexpr int kScreenCentreX = 320, kScreenCentreY = 240;

}  // namespace

void DrawBackdrop(int picture) {
  DrawImageRotated(kScreenCentreX, kScreenCentreY, 1.0, 0.0, picture, 1, 0);
}
