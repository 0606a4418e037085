// Where the 640 x 480 back buffer lands in a window of any size.
#pragma once

namespace sdl_backend {

struct Box {
  int x, y, w, h;
};

// Largest 4:3 box that fits, centred; the rest of the window stays black.
Box Letterbox(int windowW, int windowH);

}  // namespace sdl_backend
