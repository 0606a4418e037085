/*
 * Writes an uncompressed PNG. Pixels are laid out as RGBA rows, each starting with filter byte 0.
 * The rows are wrapped in a zlib stream of stored blocks ending in an Adler-32 sum, and each chunk
 * is framed by its length and a CRC-32 over its type and data. WritePng rejects empty sizes or a
 * pixel count that does not match, and reports whether the file flushed.
 */
#include "png_writer.h"

#include <algorithm>
#include <fstream>

namespace {

using Bytes = std::vector<uint8_t>;

uint32_t Crc32(const uint8_t* data, size_t size) {
  static uint32_t table[256];
  // The table is built on the first call. table[1] is nonzero once it is filled, so that entry
  // also serves as the built flag.
  if (table[1] == 0)
    for (uint32_t n = 0; n < 256; n++) {
      uint32_t c = n;
      for (int k = 0; k < 8; k++) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      table[n] = c;
    }
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = 0; i < size; i++) c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

uint32_t Adler32(const Bytes& data) {
  uint32_t a = 1, b = 0;
  for (uint8_t byte : data) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  // The two running sums are packed together: b in the high 16 bits and a in the low 16.
  return b << 16 | a;
}

void PutBig32(Bytes& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void PutChunk(Bytes& out, const char* type, const Bytes& data) {
  PutBig32(out, static_cast<uint32_t>(data.size()));
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutBig32(out, Crc32(out.data() + start, out.size() - start));
}

// A zlib stream of stored blocks, at most 65535 bytes each.
Bytes Stored(const Bytes& raw) {
  // 0x78 0x01 is a zlib header for deflate with a 32K window; as a 16-bit number it is 30721 = 31
  // * 991, which passes the header check.
  Bytes z = {0x78, 0x01};
  size_t at = 0;
  // A do-while loop, so that empty input still gives one final empty block. Each block is a
  // final-block flag byte, then the length and its complement, both low byte first.
  do {
    const size_t n = std::min<size_t>(65535, raw.size() - at);
    const bool last = at + n == raw.size();
    z.push_back(last ? 1 : 0);
    z.push_back(n & 0xFF);
    z.push_back(n >> 8);
    z.push_back(~n & 0xFF);
    z.push_back((~n >> 8) & 0xFF);
    z.insert(z.end(), raw.begin() + at, raw.begin() + at + n);
    at += n;
  } while (at < raw.size());
  PutBig32(z, Adler32(raw));
  return z;
}

}  // namespace

bool WritePng(const std::string& path, int width, int height, const std::vector<uint32_t>& argb) {
  if (width <= 0 || height <= 0 || argb.size() != static_cast<size_t>(width) * height) return false;
  Bytes header;
  PutBig32(header, width);
  PutBig32(header, height);
  // Bit depth 8 and colour type 6 (RGBA), then compression, filter and interlace all 0.
  for (uint8_t b : {8, 6, 0, 0, 0}) header.push_back(b);  // 8-bit RGBA, no interlace

  Bytes raw;  // each row: filter 0, then R G B A
  for (int y = 0; y < height; y++) {
    raw.push_back(0);
    for (int x = 0; x < width; x++) {
      const uint32_t p = argb[static_cast<size_t>(y) * width + x];
      // Shifting by 16, 8, 0 and 24 turns 0xAARRGGBB into R, G, B, A bytes.
      for (int shift : {16, 8, 0, 24}) raw.push_back(static_cast<uint8_t>(p >> shift));
    }
  }

  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", Stored(raw));
  PutChunk(png, "IEND", {});
  std::ofstream f(path, std::ios::binary);
  f.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  return static_cast<bool>(f.flush());
}
