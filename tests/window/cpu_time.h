// CPU time of single threads, and the plain figures the pacing tests log.
#pragma once
#include <sys/types.h>

#include <vector>

namespace window_test {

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
