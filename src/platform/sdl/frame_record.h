// A frame's drawing kept as its calls until the flip: a frame whose calls
// equal those of the picture already in the back buffer needs neither drawing
// nor showing again.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace sdl_backend {

struct DrawCall {
  enum Kind : uint8_t { kClear, kImage, kPixel, kDim };
  Kind kind = kClear;
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  Uint8 alpha = 255;    // an image's weight; a dim's shade
  uint32_t colour = 0;  // a pixel's
  // The picture's serial, never reused: a texture freed and made again at the
  // same address is another picture.
  uint64_t sheet = 0;
  SDL_Texture* texture = nullptr;
  SDL_Rect source = {0, 0, 0, 0};
  SDL_FRect place = {0, 0, 0, 0};  // a pixel's at x, y
  double degrees = 0;

  bool operator==(const DrawCall& other) const;
};

// Draws one call on to the renderer's target.
void DrawOne(SDL_Renderer* renderer, const DrawCall& call);

class FrameRecord {
 public:
  // A clear hides everything before it, so the record starts again there.
  void Add(const DrawCall& call);
  void Clear() { calls_.clear(); }
  size_t Size() const { return calls_.size(); }
  // True when the calls alone make the picture: the first one clears.
  bool Whole() const { return !calls_.empty() && calls_.front().kind == DrawCall::kClear; }
  bool operator==(const FrameRecord& other) const { return calls_ == other.calls_; }
  void Swap(FrameRecord& other) { calls_.swap(other.calls_); }
  // Draws the calls from index `from` on to the renderer's target.
  void Draw(SDL_Renderer* renderer, size_t from) const;

 private:
  std::vector<DrawCall> calls_;
};

}  // namespace sdl_backend
