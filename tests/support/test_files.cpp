/*
 * Writes small test inputs: a temporary folder and its removal, plain bitmaps, and WAV and MIDI
 * files assembled byte by byte. The WAV fields go through the little-endian helpers Put16 and
 * Put32, while MIDI lengths are written big-endian in place. WriteAll returns whether the stream
 * is still good after the write.
 */
#include "test_files.h"

#include <fstream>
#include <vector>

#include <ftw.h>
#include <unistd.h>
#include <cstdlib>

namespace window_test {
namespace {

// Writes the low byte first. A negative value goes out as its 16-bit two's complement, so -6000
// becomes the bytes 0x90, 0xE8.
void Put16(std::vector<uint8_t>& out, int v) {
  out.push_back(v & 0xFF);
  out.push_back((static_cast<uint16_t>(v) >> 8) & 0xFF);
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; i++) out.push_back((v >> (8 * i)) & 0xFF);
}
void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

bool WriteAll(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream f(path, std::ios::binary);
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(f);
}

}  // namespace

std::string MakeTempFolder() {
  const char* base = std::getenv("TMPDIR");
  // mkdtemp rewrites the six X's in place, so the pattern is copied into a writable buffer that
  // ends in a null. The function returns "" on failure.
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/morvane-window-XXXXXX";
  std::vector<char> buf(pattern.begin(), pattern.end());
  buf.push_back('\0');
  return mkdtemp(buf.data()) ? std::string(buf.data()) : std::string();
}

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void RemoveTempFolder(const std::string& folder) {
  if (folder.empty()) return;
  // FTW_DEPTH visits a folder's contents before the folder itself, so remove finds each folder
  // already empty. FTW_PHYS removes links without following them. The walk stops at the first
  // failed remove.
  nftw(
      folder.c_str(),
      [](const char* path, const struct stat*, int, struct FTW*) { return remove(path); }, 8,
      FTW_DEPTH | FTW_PHYS);
}

Bitmap ArrowSprite() {
  Bitmap b = SolidSprite(12, 12, 0);
  for (int x = 1; x <= 7; x++) b.at(x, 5) = b.at(x, 6) = 0xFFFFFF;
  for (int y = 3; y <= 8; y++)
    for (int x = 8; x <= 11; x++) b.at(x, y) = 0xFF0000;
  for (int y = 0; y < 2; y++)
    for (int x = 0; x < 2; x++) b.at(x, y) = 0x00FF00;
  return b;
}

Bitmap SolidSprite(int width, int height, uint32_t colour) {
  Bitmap b;
  b.width = width;
  b.height = height;
  b.pixels.assign(static_cast<size_t>(width) * height, colour);
  return b;
}

bool WriteWav(const std::string& path, int milliseconds) {
  const int rate = 22050;
  // For example, 100 ms gives 2205 samples, 4410 data bytes, and a RIFF size of 4446.
  const int samples = rate * milliseconds / 1000;
  std::vector<uint8_t> out;
  PutTag(out, "RIFF");
  Put32(out, 36 + samples * 2);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, rate);
  // The byte rate is 2 bytes per sample for mono 16-bit audio, the next field is the block
  // alignment, and the one after it is the bit depth.
  Put32(out, rate * 2);
  Put16(out, 2);
  Put16(out, 16);
  PutTag(out, "data");
  Put32(out, samples * 2);
  // The sign flips every 50 samples, giving a period of 100 samples, about 220 Hz.
  for (int i = 0; i < samples; i++) Put16(out, (i / 50) % 2 ? 6000 : -6000);
  return WriteAll(path, out);
}

// The delta 0x83 0x60 is a variable-length number: 3 × 128 + 96 = 480 ticks, matching the header's
// 0x01E0 ticks per beat.
bool WriteMidi(const std::string& path) {
  const std::vector<uint8_t> track = {0x00, 0xC0, 0x00,              // piano
                                      0x00, 0x90, 0x3C, 0x64,        // middle C on
                                      0x83, 0x60, 0x80, 0x3C, 0x40,  // off one beat later
                                      0x00, 0xFF, 0x2F, 0x00};       // end of track
  std::vector<uint8_t> out;
  PutTag(out, "MThd");
  // Header length 6, format 0, one track, 480 ticks per quarter note.
  for (uint8_t b : {0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0}) out.push_back(b);
  PutTag(out, "MTrk");
  for (int i = 3; i >= 0; i--) out.push_back((track.size() >> (8 * i)) & 0xFF);
  out.insert(out.end(), track.begin(), track.end());
  return WriteAll(path, out);
}

}  // namespace window_test
