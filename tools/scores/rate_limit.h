// Submissions each address may make: a bucket of `burst` that refills at
// `perMinute`. Reading the board is not limited.
#pragma once
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

class RateLimit {
 public:
  RateLimit(int32_t perMinute, int32_t burst) : perMinute_(perMinute), burst_(burst) {}
  // True when the address may submit now; otherwise the seconds until it may.
  bool Take(const std::string& address, int64_t nowMs, int32_t& retrySeconds);

 private:
  struct Bucket {
    double tokens = 0;
    int64_t atMs = 0;
  };
  const int32_t perMinute_, burst_;
  std::mutex lock_;
  std::map<std::string, Bucket> buckets_;
};
