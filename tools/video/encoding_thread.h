// The encoder on a thread of its own, fed in order: the run goes on drawing
// and mixing the next frames while the last ones are encoded. The encoder
// sees the same pictures and sound in the same order either way.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "video/video_encoder.h"

class EncodingThread {
 public:
  explicit EncodingThread(VideoEncoder& encoder);
  ~EncodingThread();
  EncodingThread(const EncodingThread&) = delete;
  EncodingThread& operator=(const EncodingThread&) = delete;

  // Each copies what it is given; false once the encoder has failed.
  bool AddPicture(const uint32_t* pixels, int stride, int height);
  bool AddSound(const int16_t* samples, int frames);
  // Waits until all given is encoded, then flushes and closes the file.
  bool Finish(std::string& why);

 private:
  struct Job {
    bool picture = false;
    int stride = 0;
    std::vector<uint32_t> pixels;
    std::vector<int16_t> samples;
  };
  bool Push(Job job);
  void Work();

  VideoEncoder& encoder_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Job> jobs_;
  bool ending_ = false, failed_ = false;
  std::string why_;
  std::thread worker_;
};
