// Uncompressed BMP reading and writing, shared by the headless backend and
// the tools. Pixels are 0xRRGGBB, rows top to bottom.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
  uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// 24- and 32-bit uncompressed and 8-bit paletted files; false when the file
// is missing or not one of these.
bool ReadBmp(const std::string& path, Bitmap& out);
// Writes a 24-bit file; false when it cannot be written whole.
bool WriteBmp(const std::string& path, const Bitmap& image);
