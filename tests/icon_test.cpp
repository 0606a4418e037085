// The desktop icon: a PNG that any reader takes, square, with a transparent
// outside and an opaque middle.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Reads four bytes at `at` as one big-endian number, so bytes 00 00 00 10 give 16; the caller must
// make sure `at + 3` lies inside `b`.
uint32_t Big32(const Bytes& b, size_t at) {
  return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}

// This is the bitwise CRC-32 that PNG chunks carry: the value starts as all ones and is inverted
// at the end. `0u - (c & 1)` is all ones when the low bit is set and zero otherwise, so the
// polynomial is only applied on a set bit.
uint32_t Crc(const uint8_t* p, size_t n) {
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = 0; i < n; i++) {
    c ^= p[i];
    for (int k = 0; k < 8; k++) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
  }
  return ~c;
}

// An empty `fault` means the whole file was read; otherwise it names the first check that failed,
// and the other fields may be only partly filled.
struct Png {
  uint32_t width = 0, height = 0;
  int depth = 0, colourType = 0;
  Bytes pixels;  // RGBA rows, filter bytes removed
  std::string fault;
};

// Reads what the generator writes: chunks with their CRCs, one zlib stream
// of stored blocks with its Adler-32, unfiltered rows.
Png Read(const Bytes& f) {
  Png png;
  const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (f.size() < 8 || !std::equal(signature, signature + 8, f.begin()))
    return png.fault = "signature", png;
  Bytes z;
  bool ended = false;
  // Each chunk needs at least 12 bytes: length, type and CRC. Reading stops just after IEND, so
  // any bytes that follow it are not checked.
  for (size_t at = 8; at + 12 <= f.size() && !ended;) {
    const uint32_t length = Big32(f, at);
    if (at + 12 + length > f.size()) return png.fault = "chunk past the end", png;
    const std::string type(f.begin() + at + 4, f.begin() + at + 8);
    // The CRC covers the type and the data but not the length. The bounds check above comes first
    // so this read stays inside the file.
    if (Crc(&f[at + 4], length + 4) != Big32(f, at + 8 + length))
      return png.fault = "CRC of " + type, png;
    const size_t data = at + 8;
    if (type == "IHDR") {
      png.width = Big32(f, data);
      png.height = Big32(f, data + 4);
      png.depth = f[data + 8];
      png.colourType = f[data + 9];
    } else if (type == "IDAT") {
      // IDAT chunks are joined in order into one zlib stream.
      z.insert(z.end(), f.begin() + data, f.begin() + data + length);
    }
    ended = type == "IEND";
    at += 12 + length;
  }
  if (!ended) return png.fault = "no IEND", png;
  // Six bytes is the smallest stream: two header bytes and the Adler-32. The header pair, read
  // big-endian, must divide by 31, and its low nibble must name method 8.
  if (z.size() < 6 || (z[0] * 256 + z[1]) % 31 != 0 || (z[0] & 0x0F) != 8)
    return png.fault = "zlib header", png;
  Bytes raw;
  size_t at = 2;
  for (bool last = false; !last;) {
    // Bit 0 marks the last block, and bits 1–2 must be zero, the type for a stored block. A stored
    // block has no bit-level payload before its lengths, so one header byte is enough.
    if (at + 5 > z.size() || (z[at] & 6) != 0) return png.fault = "not a stored block", png;
    last = z[at] & 1;
    // LEN and NLEN are little-endian, and NLEN must be LEN's ones' complement.
    const unsigned n = z[at + 1] | z[at + 2] << 8, check = z[at + 3] | z[at + 4] << 8;
    if ((n ^ 0xFFFF) != check || at + 5 + n > z.size()) return png.fault = "block length", png;
    raw.insert(raw.end(), z.begin() + at + 5, z.begin() + at + 5 + n);
    at += 5 + n;
  }
  uint32_t a = 1, b = 0;
  for (uint8_t byte : raw) a = (a + byte) % 65521, b = (b + a) % 65521;
  // `at + 4 == z.size()` means nothing may follow the big-endian checksum, which is computed over
  // the inflated bytes.
  if (at + 4 != z.size() || Big32(z, at) != (b << 16 | a)) return png.fault = "Adler-32", png;
  // Each row is one filter byte plus four bytes per pixel, so width 200 gives 801-byte rows.
  const size_t row = 1 + 4 * size_t(png.width);
  if (raw.size() != row * png.height) return png.fault = "image size", png;
  for (size_t y = 0; y < png.height; y++) {
    // Only filter type 0 (none) is accepted, so `pixels` is the raw bytes with those filter bytes
    // stripped.
    if (raw[y * row] != 0) return png.fault = "row filter", png;
    png.pixels.insert(png.pixels.end(), raw.begin() + y * row + 1, raw.begin() + (y + 1) * row);
  }
  return png;
}

// Runs the generator into a fresh temporary folder. It returns no bytes if the folder cannot be
// made or the command fails, and it removes the file and the folder either way.
Bytes DrawIconFile(int size) {
  char folder[] = "/tmp/morvane-icon-XXXXXX";
  if (!mkdtemp(folder)) return {};
  const std::string file = std::string(folder) + "/icon.png";
  const std::string command =
      std::string("\"") + MORVANE_ARTGEN + "\" --icon " + std::to_string(size) + " " + file;
  Bytes bytes;
  if (std::system(command.c_str()) == 0) {
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  std::remove(file.c_str());
  rmdir(folder);
  return bytes;
}

TEST(DesktopIcon, IsAWholePngWithATransparentOutside) {
  // 200 rows of 801 bytes pass one stored block's 65535 bytes.
  for (int size : {16, 200}) {
    const Png png = Read(DrawIconFile(size));
    ASSERT_EQ(png.fault, "") << size;
    EXPECT_EQ(png.width, static_cast<uint32_t>(size));
    EXPECT_EQ(png.height, static_cast<uint32_t>(size));
    EXPECT_EQ(png.depth, 8);
    EXPECT_EQ(png.colourType, 6);  // RGBA
    // Alpha is the fourth byte of each pixel: for size 16, pixel (8, 8) is at (8·16+8)·4+3 = 547.
    auto alpha = [&](int x, int y) { return png.pixels[(size_t(y) * size + x) * 4 + 3]; };
    EXPECT_EQ(alpha(0, 0), 0);
    EXPECT_EQ(alpha(size - 1, size - 1), 0);
    EXPECT_EQ(alpha(size / 2, size / 2), 255);
    // For size 16, `size / 10` is 1, so this checks (8, 1) near the top edge.
    EXPECT_EQ(alpha(size / 2, size / 10), 255);
  }
}

// Checking for emptiness keeps two failed runs from comparing equal.
TEST(DesktopIcon, IsTheSameEveryRun) {
  const Bytes first = DrawIconFile(64);
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(first, DrawIconFile(64));
}

}  // namespace
