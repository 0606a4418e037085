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
// Why the window could not open, for PlatformError.
std::string& InitError();
// Closes what the window opened; a later start opens it anew.
void CloseVideo();
// Records why the start failed, closes what it opened and SDL: -1.
int FailInit(const std::string& reason);
// Once the window has its renderer: the back buffer, made the draw target and
// cleared; FailInit's -1 when it cannot be made.
int OpenBackBuffer();
// Before SDL_Init: keeps SDL to the video drivers that show a picture on this
// system (display_drivers.cpp; the Windows kit has its own).
void ChooseDisplayDrivers();
// Why the last folder asked for could not be given, for FolderError.
void SetFolderError(const std::string& why);
// The first controller and the sound, each optional.
void OpenControllersAndSound();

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
// Called at the end of every flip, shown or not.
void FrameFlipped();
// Holds the sound while the window is out of sight.
void HoldSoundForWindow(bool hidden);
// Starts the music whose load has finished, once per frame.
void ServiceMusic();

// A frame's drawing waits in a record until its flip (sdl_present.cpp).
struct DrawCall;
void RecordDraw(const DrawCall& call);
// Draws what the frame has recorded so far, for a read-back of the back buffer.
void DrawRecordedSoFar();
// The window lost its picture (exposed, resized, shown again): the next flip
// shows the back buffer whatever it holds.
void ShowAgainAtNextFlip();
// The renderer lost the back buffer's content.
void ForgetBackBuffer();
// True when the last flip showed nothing: the frame's wait need not be exact.
bool LastFlipIdle();
// The presenter's state back to a fresh window's; the flip count stays.
void ResetPresenter();
// A texture the frame's record may still draw: destroyed after the flip.
void RetireTexture(SDL_Texture* texture);
// Destroys the retired textures now.
void DestroyRetiredTextures();

}  // namespace sdl_backend
