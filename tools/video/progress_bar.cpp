/*
 * Draws a 40-character bar, a percentage and a clock to stderr, rewriting the same line with a
 * carriage return. Show redraws only when the work crosses into a new half-percent step. The time
 * left assumes the rest of the work goes at the average rate so far: 30 seconds for 250 of 1000
 * gives 30 * 750 / 250 = 90, shown as "1:30 left". A total of zero or less is taken as 1 so the
 * divisions stay valid.
 */
#include "video/progress_bar.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr int kBarWidth = 40;

std::string Clock(double seconds) {
  const long whole = std::lround(seconds);
  char text[48];
  std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
  return text;
}

}  // namespace

ProgressBar::ProgressBar(int64_t total)
    : total_(total > 0 ? total : 1), start_(std::chrono::steady_clock::now()) {}

void ProgressBar::Show(int64_t done) {
  const int permille = static_cast<int>(done * 1000 / total_);
  if (permille / 5 == shownPermille_ / 5) return;
  shownPermille_ = permille;
  Draw(done, false);
}

void ProgressBar::Finish() { Draw(total_, true); }

void ProgressBar::Draw(int64_t done, bool last) {
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
  const int filled = static_cast<int>(done * kBarWidth / total_);
  std::string bar(static_cast<size_t>(filled), '#');
  bar.resize(kBarWidth, '.');
  std::string time;
  if (last) {
    time = "took " + Clock(seconds);
  } else if (done > 0) {
    time =
        Clock(seconds * static_cast<double>(total_ - done) / static_cast<double>(done)) + " left";
  } else {
    time = "--:-- left";
  }
  std::fprintf(stderr, "\r[%s] %3d%%  %-12s", bar.c_str(), static_cast<int>(done * 100 / total_),
               time.c_str());
  if (last) std::fprintf(stderr, "\n");
  std::fflush(stderr);
}
