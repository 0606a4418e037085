// The window in the browser: SDL's canvas, 640 x 480 pixels, which the page
// scales crisp and letterboxed. Full screen and focus belong to the page.
#include <emscripten.h>

#include <string>

#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/web/web_key_list.h"

namespace sdl_backend {

// The page's own button asks for full screen: a browser grants it only
// inside the handler of the player's click or key.
void ToggleFullScreen() {}

// The page counts frames for its measurements, shown or not, and lists the
// keys bound now.
void FrameFlipped() {
  EM_ASM({
    if (Module.onFrame) Module.onFrame();
  });
  TellPageTheKeys();
}

}  // namespace sdl_backend

using sdl_backend::TheVideo;

int SetWindowTitle(const char* text) {
  TheVideo().title = text ? text : "";
  return 0;
}

int PlatformInit() {
  sdl_backend::Video& v = TheVideo();
  if (v.window) return 0;
  // The frame end yields to the browser in its sleep; SDL's own yield after
  // every present would cost each frame a timer's round trip more.
  SDL_SetHint(SDL_HINT_EMSCRIPTEN_ASYNCIFY, "0");
  // Keys go to the game only while its canvas has focus.
  SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
  SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return sdl_backend::FailInit(SDL_GetError());
  v.window = SDL_CreateWindow(v.title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                              sdl_backend::kScreenW, sdl_backend::kScreenH, 0);
  if (!v.window) return sdl_backend::FailInit(SDL_GetError());
  // Drawn in wasm: where WebGL runs on the CPU (headless Chromium here), its
  // sprite calls cost a frame 11-18 ms against 3-5 ms for SDL's own renderer.
  v.renderer = SDL_CreateRenderer(v.window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
  if (!v.renderer) return sdl_backend::FailInit(SDL_GetError());
  if (sdl_backend::OpenBackBuffer() != 0) return -1;
  sdl_backend::OpenControllersAndSound();
  return 0;
}

// A page shows the site's icon, not the program's.
int SetWindowIcon(const char*) { return -1; }

void SetWindowed(int) {}

// The game has the focus while the browser's window has it and, within the
// page, its canvas does: only then does it take the keys.
int WindowHasFocus() {
  if (!TheVideo().focus) return 0;
  return EM_ASM_INT({ return document.activeElement == Module.canvas ? 1 : 0; });
}

int SetScreenMode(int, int, int, int) { return 0; }

int PlatformEnd() {
  sdl_backend::CloseAudio();
  sdl_backend::FreeAllImages();
  sdl_backend::CloseInput();
  sdl_backend::CloseVideo();
  SDL_Quit();
  return 0;
}
