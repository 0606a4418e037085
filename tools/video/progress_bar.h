// A progress bar with the time left, redrawn on one line of stderr.
#pragma once
#include <chrono>
#include <cstdint>

class ProgressBar {
 public:
  explicit ProgressBar(int64_t total);
  // Redraws at most every few hundredths of the work, so the bar costs nothing.
  void Show(int64_t done);
  // The full bar and the time taken, then a new line.
  void Finish();

 private:
  void Draw(int64_t done, bool last);

  int64_t total_;
  int shownPermille_ = -1;
  std::chrono::steady_clock::time_point start_;
};
