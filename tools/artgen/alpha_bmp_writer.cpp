/*
 * Builds the whole BMP in memory, written little-endian by Put16 and Put32, then writes it to disk
 * in one go. The file holds a 14-byte file header, a 108-byte V4 info header whose bitfield masks
 * name red, green, blue and alpha, and then the pixels as 32-bit words. A negative height marks
 * the rows as top to bottom, so the argb vector goes out in its given order.
 */
#include "alpha_bmp_writer.h"

#include <fstream>

namespace {

constexpr uint32_t kFileHeaderSize = 14;
constexpr uint32_t kInfoHeaderSize = 108;  // BITMAPV4HEADER: the masks name alpha
constexpr uint32_t kBitfields = 3;

void Put16(std::vector<unsigned char>& out, uint32_t v) {
  out.push_back(v & 0xFF);
  out.push_back((v >> 8) & 0xFF);
}

void Put32(std::vector<unsigned char>& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

}  // namespace

bool WriteAlphaBmp(const std::string& path, int width, int height,
                   const std::vector<uint32_t>& argb) {
  const uint32_t pixelBytes = static_cast<uint32_t>(width) * height * 4;
  std::vector<unsigned char> out;
  out.push_back('B');
  out.push_back('M');
  Put32(out, kFileHeaderSize + kInfoHeaderSize + pixelBytes);
  Put32(out, 0);
  Put32(out, kFileHeaderSize + kInfoHeaderSize);
  Put32(out, kInfoHeaderSize);
  Put32(out, width);
  Put32(out, static_cast<uint32_t>(-height));  // negative: rows top to bottom
  Put16(out, 1);
  Put16(out, 32);
  Put32(out, kBitfields);
  Put32(out, pixelBytes);
  Put32(out, 2835);  // 72 dpi
  Put32(out, 2835);
  Put32(out, 0);
  Put32(out, 0);
  for (uint32_t mask : {0x00FF0000u, 0x0000FF00u, 0x000000FFu, 0xFF000000u}) Put32(out, mask);
  Put32(out, 0x73524742);                      // 'sRGB'
  for (int i = 0; i < 12; i++) Put32(out, 0);  // endpoints and gamma, unused for sRGB
  // Each 0xAARRGGBB word goes out low byte first, as B, G, R, A, matching the masks: 0x80FF0000
  // becomes 00 00 FF 80.
  for (uint32_t p : argb) Put32(out, p);
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  // The flush's stream state is false if the file did not open or any write failed.
  return static_cast<bool>(file.flush());
}
