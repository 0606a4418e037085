/*
 * Keeps a frame's draw calls and replays them. Add drops everything before a clear, so a record
 * holds only what can still show; operator== compares records call by call, and Draw replays from
 * any index through DrawOne, which sets each call's blending itself.
 */
#include "platform/sdl/frame_record.h"

namespace sdl_backend {

// The sheet serial is compared, not the texture pointer, so a new texture at a freed address still
// differs; the rects are compared field by field.
bool DrawCall::operator==(const DrawCall& o) const {
  return kind == o.kind && blend == o.blend && alpha == o.alpha && colour == o.colour &&
         sheet == o.sheet && source.x == o.source.x && source.y == o.source.y &&
         source.w == o.source.w && source.h == o.source.h && place.x == o.place.x &&
         place.y == o.place.y && place.w == o.place.w && place.h == o.place.h &&
         degrees == o.degrees;
}

void FrameRecord::Add(const DrawCall& call) {
  // After adding a clear, Size() is 1 and Whole() is true.
  if (call.kind == DrawCall::kClear) calls_.clear();
  calls_.push_back(call);
}

void DrawOne(SDL_Renderer* renderer, const DrawCall& c) {
  switch (c.kind) {
    case DrawCall::kClear:
      SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
      SDL_RenderClear(renderer);
      break;
    case DrawCall::kImage:
      SDL_SetTextureBlendMode(c.texture, c.blend);
      SDL_SetTextureAlphaMod(c.texture, c.alpha);
      SDL_RenderCopyExF(renderer, c.texture, &c.source, &c.place, c.degrees, nullptr,
                        SDL_FLIP_NONE);
      break;
    case DrawCall::kPixel:
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer, (c.colour >> 16) & 0xFF, (c.colour >> 8) & 0xFF,
                             c.colour & 0xFF, 255);
      SDL_RenderDrawPoint(renderer, static_cast<int>(c.place.x), static_cast<int>(c.place.y));
      break;
    case DrawCall::kDim:
      // Black at alpha 255 - keep over the whole target: DimCall(192) draws alpha 63.
      SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(renderer, 0, 0, 0, c.alpha);
      SDL_RenderFillRect(renderer, nullptr);
      break;
  }
}

void FrameRecord::Draw(SDL_Renderer* renderer, size_t from) const {
  for (size_t i = from; i < calls_.size(); i++) DrawOne(renderer, calls_[i]);
}

}  // namespace sdl_backend
