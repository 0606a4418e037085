/*
 * Each address has a token bucket that refills lazily: a call first credits the time since that
 * address's last call, then spends one token or reports the wait.
 */
#include "rate_limit.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kMsPerMinute = 60000.0;
// Past this many addresses, the full buckets are forgotten: a full bucket
// is what a new address gets anyway.
constexpr size_t kMostAddresses = 10000;

}  // namespace

bool RateLimit::Take(const std::string& address, int64_t nowMs, int32_t& retrySeconds) {
  const std::lock_guard<std::mutex> hold(lock_);
  const double perMs = perMinute_ / kMsPerMinute;
  // The sweep runs only past the cap, and it drops just buckets that would be full by now.
  if (buckets_.size() > kMostAddresses) {
    for (auto at = buckets_.begin(); at != buckets_.end();)
      at = at->second.tokens + (nowMs - at->second.atMs) * perMs >= burst_ ? buckets_.erase(at)
                                                                           : std::next(at);
  }
  Bucket& bucket =
      buckets_.try_emplace(address, Bucket{static_cast<double>(burst_), nowMs}).first->second;
  bucket.tokens = std::min<double>(burst_, bucket.tokens + (nowMs - bucket.atMs) * perMs);
  bucket.atMs = nowMs;
  if (bucket.tokens >= 1) {
    bucket.tokens -= 1;
    return true;
  }
  // E.g. 30 per minute is 0.0005 per ms; 0.4 tokens left needs 0.6 more, which is 1200 ms, so 2 s.
  retrySeconds = static_cast<int32_t>(std::ceil((1 - bucket.tokens) / perMs / 1000.0));
  retrySeconds = std::max(retrySeconds, 1);
  return false;
}
