// The SDL kit's drawing without a window: the same calls drawn by SDL's
// software renderer into a 640 x 480 picture in memory. No display is needed.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace offscreen {

constexpr int kPictureW = 640;
constexpr int kPictureH = 480;

class Painter {
 public:
  Painter();
  ~Painter();
  Painter(const Painter&) = delete;
  Painter& operator=(const Painter&) = delete;

  // False, with SDL's reason, when the renderer cannot be made.
  bool Open(std::string& why);
  void Clear();
  // The cut (x, y, w, h) of the picture file `path` (loaded once), drawn as
  // DrawImageRotated draws it under SetBlend(mode, parameter).
  void Image(const std::string& path, int x, int y, int w, int h, int centreX, int centreY,
             double scale, double angle, int mode, int parameter);
  void Pixel(int x, int y, unsigned colour);
  void Dim(int keep);
  // The picture so far, 0xXXRRGGBB, kPictureW to a row.
  const uint32_t* Pixels() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace offscreen
