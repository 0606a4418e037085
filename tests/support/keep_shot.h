// Frames kept for a person to look at: with MORVANE_SHOTS naming a folder,
// the tests that draw whole screens write them there as BMP files.
#pragma once
#include <cstdlib>
#include <string>

#include "platform/common/bmp.h"

inline void KeepShot(const Bitmap& frame, const std::string& name) {
  const char* dir = std::getenv("MORVANE_SHOTS");
  if (dir && *dir) WriteBmp(std::string(dir) + "/" + name + ".bmp", frame);
}
