// Pictures and sound into a video file through FFmpeg's libraries: H.264 and
// AAC in MP4, VP9 and Opus in WebM, chosen by the file's name.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

struct VideoFormat {
  int width = 0, height = 0;  // of the pictures given
  int frameMs = 0;            // each picture shows this long
  int sampleRate = 0;         // of the sound given: 16-bit stereo
  // MP4 only: H.264 in RGB at quantiser 0, every pixel as drawn (for checks).
  bool lossless = false;
};

class VideoEncoder {
 public:
  VideoEncoder();
  ~VideoEncoder();
  VideoEncoder(const VideoEncoder&) = delete;
  VideoEncoder& operator=(const VideoEncoder&) = delete;

  // False, with the reason, for a name ending neither .mp4 nor .webm, an
  // encoder missing from this FFmpeg or a file that cannot be written.
  bool Open(const std::string& path, const VideoFormat& format, std::string& why);
  // The next picture, 0xXXRRGGBB, `stride` pixels to a row.
  bool AddPicture(const uint32_t* pixels, int stride, std::string& why);
  // The next `frames` sample frames, interleaved stereo.
  bool AddSound(const int16_t* samples, int frames, std::string& why);
  // Flushes the encoders and closes the file.
  bool Finish(std::string& why);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};
