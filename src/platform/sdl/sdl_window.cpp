// The window and its back buffer.
#include <cstring>
#include <string>

#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/x11_window.h"

namespace sdl_backend {
namespace {

// Without a display SDL quietly picks an invisible driver; the game must not
// run unseen, so only drivers that show a picture count.
bool IsRealDisplayDriver(const char* name) {
  static const char* const kReal[] = {"x11", "wayland", "kmsdrm", "windows", "cocoa"};
  if (!name) return false;
  for (const char* real : kReal)
    if (SDL_strcasecmp(name, real) == 0) return true;
  return false;
}

SDL_Renderer* CreateRenderer(SDL_Window* window) {
  // The game paces itself; a vsync wait would stretch every frame.
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!renderer)
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  return renderer;
}

// Keys held at start-up reach SDL's key state only once the window has focus;
// the game reads them right after start-up.
void AwaitFocus() {
  const Uint64 deadline = SDL_GetTicks64() + 500;
  while (!TheVideo().focus && !TheVideo().closing && SDL_GetTicks64() < deadline) {
    PumpMessages();
    SDL_Delay(2);
  }
}

}  // namespace
}  // namespace sdl_backend

using sdl_backend::TheVideo;

int SetWindowTitle(const char* text) {
  sdl_backend::Video& v = TheVideo();
  v.title = text ? text : "";
  if (v.window) SDL_SetWindowTitle(v.window, v.title.c_str());
  return 0;
}

int PlatformInit() {
  sdl_backend::Video& v = TheVideo();
  if (v.window) return 0;
  sdl_backend::ChooseDisplayDrivers();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return sdl_backend::FailInit(SDL_GetError());
  if (!sdl_backend::IsRealDisplayDriver(SDL_GetCurrentVideoDriver()))
    return sdl_backend::FailInit(std::string("SDL found only its ") + SDL_GetCurrentVideoDriver() +
                                 " driver, which shows nothing");

  const Uint32 mode = v.startWindowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
  v.window =
      SDL_CreateWindow(v.title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                       sdl_backend::kScreenW, sdl_backend::kScreenH, mode | SDL_WINDOW_RESIZABLE);
  if (!v.window) return sdl_backend::FailInit(SDL_GetError());
  v.renderer = sdl_backend::CreateRenderer(v.window);
  if (!v.renderer) return sdl_backend::FailInit(SDL_GetError());
  // Only now: an OpenGL renderer recreates the window it is given.
  sdl_backend::WatchX11Window(v.window);
  if (sdl_backend::OpenBackBuffer() != 0) return -1;
  SDL_ShowCursor(SDL_DISABLE);
  sdl_backend::OpenControllersAndSound();
  sdl_backend::AwaitFocus();
  return 0;
}

// A window without an icon is still a window: a missing file is no error.
int SetWindowIcon(const char* path) {
  sdl_backend::Video& v = TheVideo();
  SDL_Surface* icon = path ? SDL_LoadBMP(path) : nullptr;
  if (!icon) return -1;
  if (v.window) SDL_SetWindowIcon(v.window, icon);
  SDL_FreeSurface(icon);
  return v.window ? 0 : -1;
}

void SetWindowed(int windowed) { TheVideo().startWindowed = windowed != 0; }

int WindowHasFocus() { return TheVideo().focus ? 1 : 0; }

int SetScreenMode(int, int, int, int) {
  // The window already shows 640 x 480 scaled, full screen or not.
  return 0;
}

namespace sdl_backend {

void ToggleFullScreen() {
  Video& v = TheVideo();
  if (!v.window || X11WindowLost()) return;
  const bool full = (SDL_GetWindowFlags(v.window) & SDL_WINDOW_FULLSCREEN) != 0;
  SDL_SetWindowFullscreen(v.window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  ShowAgainAtNextFlip();
}

// A desktop has no use for it; a page counts its frames.
void FrameFlipped() {}

}  // namespace sdl_backend

int PlatformEnd() {
  sdl_backend::CloseAudio();
  if (sdl_backend::X11WindowLost()) {
    // Tearing down a window that is gone waits for X events that never come;
    // the process ends next and takes everything with it.
    TheVideo() = sdl_backend::Video();
    sdl_backend::ResetPresenter();
    return 0;
  }
  sdl_backend::FreeAllImages();
  sdl_backend::CloseInput();
  sdl_backend::CloseVideo();
  SDL_Quit();
  return 0;
}
