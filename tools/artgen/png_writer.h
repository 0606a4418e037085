// PNG writing with no library: the picture goes in stored (uncompressed)
// deflate blocks, which every reader accepts.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Pixels are 0xAARRGGBB, rows top to bottom. False when the file cannot be
// written whole.
bool WritePng(const std::string& path, int width, int height, const std::vector<uint32_t>& argb);
