// CPU time of single threads, and the plain figures the pacing tests log.
#pragma once
#include <sys/types.h>

#include <vector>

namespace window_test {

// Under this share of a core a game thread sleeps through its frame ends;
// polling the clock would hold the whole core. Instrumented builds draw
// several times slower, so they get more room.
#if defined(__SANITIZE_ADDRESS__)
constexpr double kSleepingCpuShare = 0.6;
#else
constexpr double kSleepingCpuShare = 0.25;
#endif

// Seconds the calling thread has run.
double ThisThreadCpuSeconds();
// Seconds thread `tid` of process `pid` has run (a process's main thread has
// tid == pid); -1 when the kernel does not tell.
double ThreadCpuSeconds(pid_t pid, pid_t tid);
// Seconds of the monotonic clock.
double MonotonicSeconds();

// The value below which the given fraction of the values lie (nearest rank).
double Percentile(std::vector<double> values, double fraction);

}  // namespace window_test
