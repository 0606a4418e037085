// State shared by the SDL backend's files. Private to src/platform/sdl.
#pragma once
#include <SDL.h>

#include <string>

namespace sdl_backend {

constexpr int kScreenW = 640;
constexpr int kScreenH = 480;

struct Video {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* target = nullptr;  // the 640 x 480 back buffer every draw goes to
  std::string title;
  bool startWindowed = false;  // else full screen
  bool closing = false;
  bool focus = false;  // the window has keyboard focus
};

Video& TheVideo();

// Release hooks PlatformEnd calls before the renderer and SDL go away.
void FreeAllImages();
void CloseInput();
void CloseAudio();
// Audio is optional: true when the mixer opened and sounds can play.
bool OpenAudio();
void OpenFirstController();
void HandleControllerEvent(const SDL_Event& event);
// True for the press of Alt+Enter, whose keys then stay hidden from the game
// until Enter is released.
bool TakeFullScreenShortcut(const SDL_Event& event);
void ToggleFullScreen();
// Starts the music whose load has finished, once per frame.
void ServiceMusic();

}  // namespace sdl_backend
