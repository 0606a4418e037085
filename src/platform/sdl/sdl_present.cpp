// The flip. A frame is drawn at its flip from its record, and shown only when
// the window does not already show that very picture: a still screen, a pause
// or a hidden window then costs the frame's wait and little more.
#include <vector>

#include "platform/platform.h"
#include "platform/sdl/frame_record.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/present_count.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/x11_window.h"

namespace sdl_backend {
namespace {

struct Presenter {
  FrameRecord frame;         // the calls since the last flip
  size_t drawn = 0;          // of them already in the back buffer (a read-back draws early)
  FrameRecord inBuffer;      // the calls whose picture the back buffer holds
  bool bufferKnown = false;  // inBuffer is whole and was drawn in full
  bool stale = true;         // the window does not show the back buffer
  bool idle = false;         // the last flip showed nothing
  int presents = 0;
  // Freed while the frame's record may still draw them: gone after the flip.
  std::vector<SDL_Texture*> retired;
};

Presenter& ThePresenter() {
  static Presenter presenter;
  return presenter;
}

bool WindowShowing(SDL_Window* window) {
  return (SDL_GetWindowFlags(window) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

void Present(const Video& v) {
  SDL_SetRenderTarget(v.renderer, nullptr);
  SDL_SetRenderDrawColor(v.renderer, 0, 0, 0, 255);
  SDL_RenderClear(v.renderer);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(v.renderer, &w, &h);
  const Box box = Letterbox(w, h);
  const SDL_Rect dst = {box.x, box.y, box.w, box.h};
  SDL_RenderCopy(v.renderer, v.target, nullptr, &dst);
  SDL_RenderPresent(v.renderer);
  // Drawing goes on into the back buffer, whose content a flip keeps.
  SDL_SetRenderTarget(v.renderer, v.target);
}

}  // namespace

void RecordDraw(const DrawCall& call) {
  Presenter& p = ThePresenter();
  if (call.kind == DrawCall::kClear) p.drawn = 0;
  p.frame.Add(call);
}

void DrawRecordedSoFar() {
  Presenter& p = ThePresenter();
  const Video& v = TheVideo();
  if (!v.renderer || p.drawn == p.frame.Size()) return;
  p.frame.Draw(v.renderer, p.drawn);
  p.drawn = p.frame.Size();
  p.bufferKnown = false;
}

void RetireTexture(SDL_Texture* texture) { ThePresenter().retired.push_back(texture); }

void DestroyRetiredTextures() {
  std::vector<SDL_Texture*>& retired = ThePresenter().retired;
  for (SDL_Texture* texture : retired) SDL_DestroyTexture(texture);
  retired.clear();
}

void ShowAgainAtNextFlip() { ThePresenter().stale = true; }

void ForgetBackBuffer() {
  ThePresenter().bufferKnown = false;
  ShowAgainAtNextFlip();
}

bool LastFlipIdle() { return ThePresenter().idle; }

void ResetPresenter() {
  const int presents = ThePresenter().presents;
  ThePresenter() = Presenter();
  ThePresenter().presents = presents;
}

}  // namespace sdl_backend

int PresentCount() { return sdl_backend::ThePresenter().presents; }

int SetDrawTarget(int target) {
  const sdl_backend::Video& v = sdl_backend::TheVideo();
  if (target != -2 || !v.renderer) return -1;
  return SDL_SetRenderTarget(v.renderer, v.target) == 0 ? 0 : -1;
}

int ClearScreen() {
  if (!sdl_backend::TheVideo().renderer) return -1;
  sdl_backend::RecordDraw(sdl_backend::DrawCall());
  return 0;
}

int FlipScreen() {
  const sdl_backend::Video& v = sdl_backend::TheVideo();
  if (!v.renderer || sdl_backend::X11WindowLost()) return -1;
  sdl_backend::Presenter& p = sdl_backend::ThePresenter();
  const bool showing = sdl_backend::WindowShowing(v.window);
  sdl_backend::HoldSoundForWindow(!showing);
  const bool whole = p.frame.Whole();
  const bool same = whole && p.bufferKnown && p.frame == p.inBuffer;
  // Unseen, a whole picture need not be drawn: the first frame seen again is.
  if (p.drawn > 0 || (!same && (showing || !whole))) {
    p.frame.Draw(v.renderer, p.drawn);
    p.inBuffer.Swap(p.frame);
    p.bufferKnown = whole;
    if (!same) p.stale = true;
  }
  p.frame.Clear();
  p.drawn = 0;
  sdl_backend::DestroyRetiredTextures();
  p.idle = !(showing && p.stale);
  if (!p.idle) {
    sdl_backend::Present(v);
    p.presents++;
    p.stale = false;
  }
  sdl_backend::FrameFlipped();
  return 0;
}
