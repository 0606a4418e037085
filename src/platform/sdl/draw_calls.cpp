#include "platform/sdl/draw_calls.h"

namespace sdl_backend {

// Black is the colour key: it becomes fully transparent texels, so it stays
// undrawn under plain and additive blending alike.
SDL_Texture* LoadKeyedTexture(SDL_Renderer* renderer, const char* path) {
  if (!renderer || !path) return nullptr;
  SDL_Surface* loaded = SDL_LoadBMP(path);
  if (!loaded) return nullptr;
  // Any alpha a 32-bit file carries is dropped: only the key decides.
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB888, 0);
  SDL_FreeSurface(loaded);
  if (!rgb) return nullptr;
  SDL_SetColorKey(rgb, SDL_TRUE, SDL_MapRGB(rgb->format, 0, 0, 0));
  SDL_Surface* keyed = SDL_ConvertSurfaceFormat(rgb, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rgb);
  if (!keyed) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, keyed);
  SDL_FreeSurface(keyed);
  if (texture) SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  return texture;
}

Blend BlendOf(int mode, int parameter) {
  Blend blend;
  if (mode == 2) {
    // Additive: the key's zero alpha also zeroes what black would add.
    blend.mode = SDL_BLENDMODE_ADD;
    blend.weight = static_cast<Uint8>(parameter < 0 ? 0 : parameter > 255 ? 255 : parameter);
  }
  return blend;
}

DrawCall ImageCall(const SDL_Rect& source, int centreX, int centreY, double scale, double angle,
                   const Blend& blend) {
  DrawCall call;
  call.kind = DrawCall::kImage;
  call.blend = blend.mode;
  call.alpha = blend.weight;
  call.source = source;
  const float w = static_cast<float>(source.w * scale);
  const float h = static_cast<float>(source.h * scale);
  call.place = {centreX - w / 2, centreY - h / 2, w, h};
  // SDL turns clockwise on screen for positive degrees, as the game expects.
  call.degrees = angle * (180.0 / 3.14159265358979323846);
  return call;
}

DrawCall PixelCall(int x, int y, unsigned colour) {
  DrawCall call;
  call.kind = DrawCall::kPixel;
  call.colour = colour & 0xFFFFFF;
  call.place = {static_cast<float>(x), static_cast<float>(y), 0, 0};
  return call;
}

DrawCall DimCall(int keep) {
  DrawCall call;
  call.kind = DrawCall::kDim;
  call.alpha = static_cast<Uint8>(255 - (keep < 0 ? 0 : keep > 255 ? 255 : keep));
  return call;
}

}  // namespace sdl_backend
