#include "platform/offscreen/offscreen_painter.h"

#include <SDL.h>

#include <map>

#include "platform/sdl/draw_calls.h"
#include "platform/sdl/frame_record.h"

namespace offscreen {

struct Painter::Parts {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::map<std::string, SDL_Texture*> textures;  // by path; nullptr when unreadable

  ~Parts() {
    for (auto& [path, texture] : textures)
      if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
  }
};

Painter::Painter() : parts_(std::make_unique<Parts>()) {}
Painter::~Painter() = default;

bool Painter::Open(std::string& why) {
  Parts& p = *parts_;
  // The window's back buffer is a target texture of this format, drawn without blending.
  p.surface = SDL_CreateRGBSurfaceWithFormat(0, kPictureW, kPictureH, 32, SDL_PIXELFORMAT_ARGB8888);
  if (p.surface) p.renderer = SDL_CreateSoftwareRenderer(p.surface);
  if (!p.renderer) {
    why = SDL_GetError();
    return false;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  Clear();
  return true;
}

void Painter::Clear() { sdl_backend::DrawOne(parts_->renderer, sdl_backend::DrawCall()); }

void Painter::Image(const std::string& path, int x, int y, int w, int h, int centreX, int centreY,
                    double scale, double angle, int mode, int parameter) {
  Parts& p = *parts_;
  // As the kit's DrawImageRotated: a picture scaled to nothing draws nothing.
  if (scale <= 0) return;
  auto found = p.textures.find(path);
  if (found == p.textures.end())
    found = p.textures.emplace(path, sdl_backend::LoadKeyedTexture(p.renderer, path.c_str())).first;
  if (!found->second) return;
  sdl_backend::DrawCall call = sdl_backend::ImageCall({x, y, w, h}, centreX, centreY, scale, angle,
                                                      sdl_backend::BlendOf(mode, parameter));
  call.texture = found->second;
  sdl_backend::DrawOne(p.renderer, call);
}

void Painter::Pixel(int x, int y, unsigned colour) {
  sdl_backend::DrawOne(parts_->renderer, sdl_backend::PixelCall(x, y, colour));
}

void Painter::Dim(int keep) { sdl_backend::DrawOne(parts_->renderer, sdl_backend::DimCall(keep)); }

const uint32_t* Painter::Pixels() const {
  // The renderer batches its calls: they reach the surface only when flushed.
  SDL_RenderFlush(parts_->renderer);
  return static_cast<const uint32_t*>(parts_->surface->pixels);
}

}  // namespace offscreen
