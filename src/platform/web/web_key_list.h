// The page lists the game's keys beside the picture, from what the kit says.
#pragma once

namespace sdl_backend {

// Tells the page every bound key's name when the bindings differ from what
// it was last told: at the first frame, and after any rebinding.
void TellPageTheKeys();

}  // namespace sdl_backend
