/*
 * Once Follow has loaded the assets and registered the callback, each call the headless platform
 * records is drawn again on an off-screen painter, until StopFollowing removes the callback.
 * Images whose rectangle the headless kit can't give are skipped, and Blend and Flip draw nothing.
 */
#include "video/run_pictures.h"

#include "assets/assets.h"

void RunPictures::Follow() {
  LoadAssets();
  headless::OnDraw([this](const headless::DrawCall& call) { Draw(call); });
}

void RunPictures::StopFollowing() { headless::OnDraw(nullptr); }

void RunPictures::Draw(const headless::DrawCall& call) {
  switch (call.op) {
    case headless::Op::Clear: painter_.Clear(); break;
    case headless::Op::Image: {
      int x = 0, y = 0, w = 0, h = 0;
      if (!headless::ImageRect(call.handle, x, y, w, h)) break;
      painter_.Image(headless::ImagePath(call.handle), x, y, w, h, call.x, call.y, call.scale,
                     call.angle, call.mode, call.parameter);
      break;
    }
    case headless::Op::Pixel: painter_.Pixel(call.x, call.y, call.colour); break;
    case headless::Op::Dim: painter_.Dim(call.parameter); break;
    case headless::Op::Blend:  // each image carries the blend in force
    case headless::Op::Flip: break;
  }
}
