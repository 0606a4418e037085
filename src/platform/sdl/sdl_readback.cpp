/*
 * Copies the back buffer into a Bitmap. It first draws any calls recorded but not yet drawn, then
 * reads RGB888 pixels from the back-buffer texture and restores the previous render target.
 * Finally it masks each pixel to its low 24 bits.
 */
#include "platform/sdl/sdl_readback.h"

#include "platform/sdl/sdl_backend.h"

bool ReadBackBuffer(Bitmap& out) {
  const sdl_backend::Video& v = sdl_backend::TheVideo();
  if (!v.renderer || !v.target) return false;
  sdl_backend::DrawRecordedSoFar();
  SDL_Texture* previous = SDL_GetRenderTarget(v.renderer);
  SDL_SetRenderTarget(v.renderer, v.target);
  out.width = sdl_backend::kScreenW;
  out.height = sdl_backend::kScreenH;
  out.pixels.assign(static_cast<size_t>(out.width) * out.height, 0);
  const int ok = SDL_RenderReadPixels(v.renderer, nullptr, SDL_PIXELFORMAT_RGB888,
                                      out.pixels.data(), out.width * 4);
  SDL_SetRenderTarget(v.renderer, previous);
  for (uint32_t& p : out.pixels) p &= 0xFFFFFF;
  return ok == 0;
}
