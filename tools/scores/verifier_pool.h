// Verification on worker processes behind a queue with a cap. The game's
// state is one set of globals, so each worker is a process of its own (this
// program started again with --verify-worker) playing one run at a time; a
// worker that crashes or overruns is killed and started again.
#pragma once
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "verdict.h"

class VerifierPool {
 public:
  enum class Outcome { kDone, kBusy, kFailed };

  // `queueCap` runs may wait for a worker; `limitMs` bounds one run's play.
  VerifierPool(int32_t workers, int32_t queueCap, int32_t limitMs);
  ~VerifierPool();
  VerifierPool(const VerifierPool&) = delete;
  VerifierPool& operator=(const VerifierPool&) = delete;

  // kBusy at once when the queue is full; kFailed when the worker died or
  // overran on it.
  Outcome Verify(const std::vector<unsigned char>& file, Verdict& verdict);

 private:
  struct Job {
    const std::vector<unsigned char>* file = nullptr;
    Verdict verdict;
    bool done = false, failed = false;
  };
  void Serve();

  const size_t queueCap_;
  const int32_t limitMs_;
  std::mutex lock_;
  std::condition_variable queued_, finished_;
  std::deque<Job*> queue_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

// The worker's side: verifies what arrives on standard input until it ends.
int RunVerifyWorker();
