/*
 * Reads clocks as seconds: the calling thread's CPU clock, any thread's time on a CPU from Linux
 * schedstat, and the monotonic clock; also picks a percentile by nearest rank.
 */
#include "cpu_time.h"

#include <time.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

namespace window_test {
namespace {

double Seconds(const timespec& t) { return t.tv_sec + t.tv_nsec / 1e9; }

}  // namespace

double ThisThreadCpuSeconds() {
  timespec t;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return Seconds(t);
}

double ThreadCpuSeconds(pid_t pid, pid_t tid) {
  // schedstat's first field: nanoseconds on a CPU, exact where stat counts ticks.
  std::ifstream in("/proc/" + std::to_string(pid) + "/task/" + std::to_string(tid) + "/schedstat");
  long long ns = -1;
  // -1 also when the file is gone, as for a thread that has ended.
  if (!(in >> ns) || ns < 0) return -1;
  return ns / 1e9;
}

double MonotonicSeconds() {
  timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return Seconds(t);
}

double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  // With 10 values and fraction 0.9 the rank is 9, giving values[8]; rank is clamped to 1..size,
  // so 0 gives the smallest value.
  const size_t rank = static_cast<size_t>(std::ceil(fraction * values.size()));
  return values[std::min(values.size(), std::max<size_t>(rank, 1)) - 1];
}

}  // namespace window_test
