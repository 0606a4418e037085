// A video file read back through FFmpeg's libraries, as a player would.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct DecodedVideo {
  std::string videoCodec, audioCodec;
  int width = 0, height = 0;
  int64_t pictures = 0;
  std::vector<uint64_t> pictureHashes;  // of each decoded picture's planes
  std::vector<uint32_t> kept;           // picture `keep` as 0xXXRRGGBB
  int sampleRate = 0;
  std::vector<int16_t> sound;  // interleaved stereo
};

// False, with the reason, when the file cannot be read or decoded.
bool DecodeVideo(const std::string& path, int64_t keep, DecodedVideo& out, std::string& why);
