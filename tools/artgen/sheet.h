// One picture file being assembled from sprites at the catalogue's rectangles.
#pragma once
#include <vector>

#include "assets/shot_catalogue.h"
#include "platform/common/bmp.h"
#include "raster.h"

struct Box {
  int x, y, w, h;
};

inline Box RunBox(const FrameRun& run, int f) { return {run.X(f), run.Y(f), run.w, run.h}; }

class Sheet {
 public:
  Sheet(int width, int height);
  // Rectangles the game cuts from this sheet; a sprite never paints into
  // another one's rectangle, so each cut holds only its own picture.
  void Reserve(Box b);
  // The canvas (the rectangle's size) drawn into its rectangle.
  void Place(const Canvas& cv, Box b);
  // Drawn with no regard for reserved rectangles (tiles, whole pictures).
  void Blit(const Canvas& cv, int x, int y);
  const Bitmap& Image() const { return bmp_; }

 private:
  Bitmap bmp_;
  std::vector<Box> reserved_;
};
