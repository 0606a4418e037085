/*
 * Runs a VideoEncoder on one worker thread, fed through a queue guarded by mutex_, with changed_
 * woken on every change. AddPicture and AddSound copy their input into a Job, and Push waits while
 * eight jobs are queued. Work takes the jobs in order and stops at the first encoder failure: it
 * sets failed_, keeps the message and drops the queue, so waiting pushers return false. Finish and
 * the destructor set ending_ and join, and the worker leaves only once the queue is empty, so
 * every job pushed earlier is encoded first.
 */
#include "video/encoding_thread.h"

namespace {

// Jobs waiting at most: enough to ride out an uneven frame, little memory.
constexpr size_t kMostQueued = 8;

}  // namespace

EncodingThread::EncodingThread(VideoEncoder& encoder)
    : encoder_(encoder), worker_([this]() { Work(); }) {}

EncodingThread::~EncodingThread() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ending_ = true;
  }
  changed_.notify_all();
  if (worker_.joinable()) worker_.join();
}

bool EncodingThread::AddPicture(const uint32_t* pixels, int stride, int height) {
  Job job;
  job.picture = true;
  job.stride = stride;
  job.pixels.assign(pixels, pixels + static_cast<size_t>(stride) * height);
  return Push(std::move(job));
}

bool EncodingThread::AddSound(const int16_t* samples, int frames) {
  Job job;
  job.samples.assign(samples, samples + static_cast<size_t>(frames) * 2);
  return Push(std::move(job));
}

bool EncodingThread::Push(Job job) {
  std::unique_lock<std::mutex> lock(mutex_);
  changed_.wait(lock, [this]() { return jobs_.size() < kMostQueued || failed_; });
  if (failed_) return false;
  jobs_.push_back(std::move(job));
  changed_.notify_all();
  return true;
}

void EncodingThread::Work() {
  for (;;) {
    Job job;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      changed_.wait(lock, [this]() { return !jobs_.empty() || ending_; });
      if (jobs_.empty()) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    changed_.notify_all();
    std::string why;
    const bool ok = job.picture ? encoder_.AddPicture(job.pixels.data(), job.stride, why)
                                : encoder_.AddSound(job.samples.data(),
                                                    static_cast<int>(job.samples.size() / 2), why);
    if (!ok) {
      std::lock_guard<std::mutex> lock(mutex_);
      failed_ = true;
      why_ = why;
      jobs_.clear();
      changed_.notify_all();
      return;
    }
  }
}

bool EncodingThread::Finish(std::string& why) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ending_ = true;
  }
  changed_.notify_all();
  if (worker_.joinable()) worker_.join();
  // failed_ is read here without the lock because the join has already ended the only thread that
  // writes it.
  if (failed_) {
    why = why_;
    return false;
  }
  return encoder_.Finish(why);
}
