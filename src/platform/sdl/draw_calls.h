// How the kit turns the game's drawing calls into recorded calls, and its
// pictures into textures: one rule for the window and the off-screen painter.
#pragma once
#include <SDL.h>

#include "platform/sdl/frame_record.h"

namespace sdl_backend {

// A BMP file as a texture of `renderer`, black made fully transparent;
// nullptr when it cannot be read.
SDL_Texture* LoadKeyedTexture(SDL_Renderer* renderer, const char* path);

// SetBlend's mode and parameter as the blend and weight images are drawn with.
struct Blend {
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  Uint8 weight = 255;
};
Blend BlendOf(int mode, int parameter);

// The cut `source` of a picture centred on (centreX, centreY), scaled and
// turned clockwise by `angle` radians; the caller sets its texture and sheet.
DrawCall ImageCall(const SDL_Rect& source, int centreX, int centreY, double scale, double angle,
                   const Blend& blend);
DrawCall PixelCall(int x, int y, unsigned colour);
// Darkens the target to keep / 255 of its brightness.
DrawCall DimCall(int keep);

}  // namespace sdl_backend
