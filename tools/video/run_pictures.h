// The headless kit's drawing calls, as the game makes them, drawn again by
// the off-screen painter: the SDL kit's own pixels for every frame.
#pragma once
#include <string>

#include "platform/headless/headless.h"
#include "platform/offscreen/offscreen_painter.h"

class RunPictures {
 public:
  bool Open(std::string& why) { return painter_.Open(why); }
  // Loads the game's pictures, as the program does when it starts; every
  // call the headless kit records from then on is drawn here too.
  void Follow();
  void StopFollowing();
  const uint32_t* Pixels() const { return painter_.Pixels(); }

 private:
  void Draw(const headless::DrawCall& call);
  offscreen::Painter painter_;
};
