#include "verifier_pool.h"

#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>

#include "worker_link.h"

namespace {

// Descriptors a child could have inherited from the server: all closed
// before the worker's program starts.
constexpr int kHighestInherited = 1024;
// Tries of one run: a second only when its first worker died under it.
constexpr int kAttempts = 2;

struct Worker {
  pid_t pid = -1;
  int fd = -1;
};

std::string SelfPath() {
  char path[PATH_MAX];
  const ssize_t size = readlink("/proc/self/exe", path, sizeof path - 1);
  if (size <= 0) return {};
  return std::string(path, static_cast<size_t>(size));
}

// fork and exec: the child calls only what is safe in a copy of a process
// with threads.
Worker Start(const std::string& self) {
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return {};
  const char* argv[] = {self.c_str(), "--verify-worker", nullptr};
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(ends[1], STDIN_FILENO);
    dup2(ends[1], STDOUT_FILENO);
    for (int fd = STDERR_FILENO + 1; fd < kHighestInherited; fd++) close(fd);
    execv(self.c_str(), const_cast<char* const*>(argv));
    _exit(127);
  }
  close(ends[1]);
  if (pid < 0) {
    close(ends[0]);
    return {};
  }
  return {pid, ends[0]};
}

void Stop(Worker& worker) {
  if (worker.pid > 0) {
    kill(worker.pid, SIGKILL);
    waitpid(worker.pid, nullptr, 0);
  }
  if (worker.fd >= 0) close(worker.fd);
  worker = {};
}

}  // namespace

VerifierPool::VerifierPool(int32_t workers, int32_t queueCap, int32_t limitMs)
    : queueCap_(static_cast<size_t>(queueCap)), limitMs_(limitMs) {
  for (int32_t i = 0; i < workers; i++) threads_.emplace_back([this] { Serve(); });
}

VerifierPool::~VerifierPool() {
  {
    const std::lock_guard<std::mutex> hold(lock_);
    stopping_ = true;
  }
  queued_.notify_all();
  for (std::thread& t : threads_) t.join();
}

VerifierPool::Outcome VerifierPool::Verify(const std::vector<unsigned char>& file,
                                           Verdict& verdict) {
  Job job;
  job.file = &file;
  std::unique_lock<std::mutex> hold(lock_);
  if (queue_.size() >= queueCap_) return Outcome::kBusy;
  // The job lives until it is done: this call waits for that below.
  // cppcheck-suppress danglingLifetime
  queue_.push_back(&job);
  queued_.notify_one();
  finished_.wait(hold, [&] { return job.done; });
  if (job.failed) return Outcome::kFailed;
  verdict = std::move(job.verdict);
  return Outcome::kDone;
}

void VerifierPool::Serve() {
  const std::string self = SelfPath();
  Worker worker = Start(self);
  for (;;) {
    Job* job = nullptr;
    {
      std::unique_lock<std::mutex> hold(lock_);
      queued_.wait(hold, [&] { return stopping_ || !queue_.empty(); });
      if (stopping_ && queue_.empty()) break;
      job = queue_.front();
      queue_.pop_front();
    }
    bool answered = false;
    // A worker found dead (killed while it waited, say) is no fault of the
    // run, which gets one fresh worker more; a run that overran does not.
    for (int attempt = 0; attempt < kAttempts && !answered; attempt++) {
      if (worker.pid < 0) worker = Start(self);
      const int64_t deadline = SteadyMs() + limitMs_;
      std::vector<unsigned char> answer;
      answered = worker.pid > 0 && SendMessage(worker.fd, *job->file) &&
                 ReceiveMessage(worker.fd, answer, deadline) &&
                 ReadVerdictMessage(answer, job->verdict);
      if (answered) break;
      std::fprintf(stderr, "morvane-scores: a verify worker failed; starting another\n");
      Stop(worker);
      if (SteadyMs() >= deadline) break;
    }
    {
      const std::lock_guard<std::mutex> hold(lock_);
      job->failed = !answered;
      job->done = true;
    }
    finished_.notify_all();
  }
  Stop(worker);
}

int RunVerifyWorker() {
  std::vector<unsigned char> file;
  while (ReceiveMessage(STDIN_FILENO, file, 0)) {
    if (!SendMessage(STDOUT_FILENO, VerdictMessage(VerifyRunFile(file)))) return 1;
  }
  return 0;
}
