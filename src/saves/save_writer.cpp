#include "saves/save_writer.h"

#ifdef MORVANE_NO_THREADS

void HandOverSave(SaveJob job) { job(); }
void WaitForSaves() {}

#else

#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace {

class Writer {
 public:
  Writer() = default;
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;
  // A program that ends without waiting still writes what it handed over.
  ~Writer() { Wait(); }

  void Add(SaveJob job) {
    std::unique_lock<std::mutex> lock(mutex_);
    jobs_.push_back(std::move(job));
    if (busy_) return;
    // A worker that ran dry has let go of the lock and is ending.
    if (worker_.joinable()) worker_.join();
    busy_ = true;
    try {
      worker_ = std::thread(&Writer::Run, this);
    } catch (const std::system_error&) {
      // With no thread to be had the save still happens, on this one.
      lock.unlock();
      Run();
    }
  }

  // Joined too, so that no thread of ours outlives the wait: a process
  // forked then starts with none (the tests fork to limit file sizes).
  void Wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return !busy_; });
    if (worker_.joinable()) worker_.join();
  }

 private:
  void Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!jobs_.empty()) {
      const SaveJob job = std::move(jobs_.front());
      jobs_.pop_front();
      lock.unlock();
      job();
      lock.lock();
    }
    busy_ = false;
    idle_.notify_all();
  }

  std::mutex mutex_;
  std::condition_variable idle_;
  std::deque<SaveJob> jobs_;
  bool busy_ = false;
  std::thread worker_;
};

Writer& TheWriter() {
  static Writer writer;
  return writer;
}

}  // namespace

void HandOverSave(SaveJob job) { TheWriter().Add(std::move(job)); }
void WaitForSaves() { TheWriter().Wait(); }

#endif
