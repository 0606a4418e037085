// The window's state, which the desktop and the page share, the back buffer
// and devices both open after their window, and how a failed start and the
// end close it.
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

int OpenBackBuffer() {
  Video& v = TheVideo();
  // Pixel art: every texture made from here on scales without smoothing.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  v.target = SDL_CreateTexture(v.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                               kScreenW, kScreenH);
  if (!v.target) return FailInit(SDL_GetError());
  SDL_SetTextureScaleMode(v.target, SDL_ScaleModeNearest);
  SDL_SetTextureBlendMode(v.target, SDL_BLENDMODE_NONE);
  SetDrawTarget(-2);
  ClearScreen();
  return 0;
}

void OpenControllersAndSound() {
  // The keyboard alone will do when controllers cannot be watched.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) OpenFirstController();
  // Without a sound device the game still runs, silent.
  OpenAudio();
}

}  // namespace sdl_backend

const char* PlatformError() { return sdl_backend::InitError().c_str(); }
