// The window's state, which the desktop and the page share, and how a failed
// start and the end close it.
#include <string>

#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/x11_window.h"

namespace sdl_backend {

Video& TheVideo() {
  static Video video;
  return video;
}

std::string& InitError() {
  static std::string error;
  return error;
}

void CloseVideo() {
  Video& v = TheVideo();
  StopWatchingX11Window();
  if (v.target) SDL_DestroyTexture(v.target);
  if (v.renderer) SDL_DestroyRenderer(v.renderer);
  if (v.window) SDL_DestroyWindow(v.window);
  v.target = nullptr;
  v.renderer = nullptr;
  v.window = nullptr;
  v.closing = false;
  v.focus = false;
  ResetPresenter();
}

int FailInit(const std::string& reason) {
  InitError() = reason;
  CloseVideo();
  SDL_Quit();
  return -1;
}

}  // namespace sdl_backend

const char* PlatformError() { return sdl_backend::InitError().c_str(); }
