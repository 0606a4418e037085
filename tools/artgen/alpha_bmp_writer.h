// 32-bit BMP with an alpha mask, for the window icon: SDL reads it with no
// image library and keeps the soft edges.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Pixels are 0xAARRGGBB, rows top to bottom. False when the file cannot be
// written whole.
bool WriteAlphaBmp(const std::string& path, int width, int height,
                   const std::vector<uint32_t>& argb);
