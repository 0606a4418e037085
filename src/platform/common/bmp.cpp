/*
 * Reads BMP files into a Bitmap of 0xRRGGBB pixels and writes a Bitmap back as a 24-bit file.
 * ReadBmp loads the whole file, checks the header fields it relies on, then copies each row,
 * flipping bottom-up files so that row 0 is the top. WriteBmp builds the header and the padded
 * rows in memory and writes them in one call.
 */
#include "platform/common/bmp.h"

#include <cstdio>
#include <cstring>

namespace {

uint32_t Le32(const unsigned char* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t Le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
void Put32(unsigned char* p, uint32_t v) {
  for (int i = 0; i < 4; i++) p[i] = static_cast<unsigned char>(v >> (8 * i));
}
void Put16(unsigned char* p, uint16_t v) {
  p[0] = static_cast<unsigned char>(v);
  p[1] = static_cast<unsigned char>(v >> 8);
}

}  // namespace

bool ReadBmp(const std::string& path, Bitmap& out) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  std::vector<unsigned char> data;
  unsigned char chunk[65536];
  size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) data.insert(data.end(), chunk, chunk + n);
  std::fclose(f);
  // 54 bytes is the 14-byte file header plus the 40-byte info header whose fields are read below.
  if (data.size() < 54 || data[0] != 'B' || data[1] != 'M') return false;
  const uint32_t offset = Le32(&data[10]);
  const uint32_t headerSize = Le32(&data[14]);
  const int32_t width = static_cast<int32_t>(Le32(&data[18]));
  const int32_t rawHeight = static_cast<int32_t>(Le32(&data[22]));
  const uint16_t bits = Le16(&data[28]);
  const uint32_t compression = Le32(&data[30]);
  // A negative height marks a top-down file; the 16384 limits keep the width, height and stride
  // arithmetic small.
  if (width <= 0 || rawHeight == 0 || width > 16384 || rawHeight > 16384 || rawHeight < -16384)
    return false;
  if (compression != 0 && !(compression == 3 && bits == 32)) return false;
  if (bits != 8 && bits != 24 && bits != 32) return false;
  const bool bottomUp = rawHeight > 0;
  const int height = bottomUp ? rawHeight : -rawHeight;
  // Rows are padded to a multiple of four bytes: width 3 at 24 bits is 72 bits, (72 + 31) / 32 = 3
  // words, so 12 bytes.
  const size_t stride = ((static_cast<size_t>(width) * bits + 31) / 32) * 4;
  if (offset > data.size() || data.size() - offset < stride * height) return false;
  const unsigned char* palette = &data[14 + headerSize];
  if (bits == 8 && 14 + headerSize + 256 * 4 > data.size()) return false;
  out.width = width;
  out.height = height;
  out.pixels.assign(static_cast<size_t>(width) * height, 0);
  for (int row = 0; row < height; row++) {
    const unsigned char* src = &data[offset + stride * (bottomUp ? height - 1 - row : row)];
    for (int x = 0; x < width; x++) {
      // File pixels and palette entries are stored blue, green, red, so byte 2 becomes the high
      // byte.
      const unsigned char* p = bits == 8 ? palette + 4 * src[x] : src + x * (bits / 8);
      out.at(x, row) = (p[2] << 16) | (p[1] << 8) | p[0];
    }
  }
  return true;
}

bool WriteBmp(const std::string& path, const Bitmap& image) {
  // The same four-byte row padding: width 5 gives 15 bytes, rounded up to 16.
  const size_t stride = (static_cast<size_t>(image.width) * 3 + 3) & ~static_cast<size_t>(3);
  const size_t imageBytes = stride * image.height;
  std::vector<unsigned char> data(54 + imageBytes, 0);
  data[0] = 'B';
  data[1] = 'M';
  Put32(&data[2], static_cast<uint32_t>(data.size()));
  Put32(&data[10], 54);
  Put32(&data[14], 40);
  Put32(&data[18], static_cast<uint32_t>(image.width));
  Put32(&data[22], static_cast<uint32_t>(image.height));
  Put16(&data[26], 1);
  Put16(&data[28], 24);
  Put32(&data[34], static_cast<uint32_t>(imageBytes));
  Put32(&data[38], 2835);
  Put32(&data[42], 2835);
  for (int row = 0; row < image.height; row++) {
    // Rows go in bottom-up order, which the positive height written above declares.
    unsigned char* dst = &data[54 + stride * (image.height - 1 - row)];
    for (int x = 0; x < image.width; x++) {
      const uint32_t c = image.at(x, row);
      dst[3 * x] = static_cast<unsigned char>(c);
      dst[3 * x + 1] = static_cast<unsigned char>(c >> 8);
      dst[3 * x + 2] = static_cast<unsigned char>(c >> 16);
    }
  }
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(data.data(), 1, data.size(), f) == data.size();
  // fclose flushes the buffer, so a failure there also means the file was not written whole.
  return std::fclose(f) == 0 && ok;
}
