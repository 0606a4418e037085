/*
 * Times each frame over repeated runs and keeps the frame's fastest time. Tick measures from the
 * previous Tick or Start, so Start must come first in every run or the gap between runs lands on
 * the first frame. The bests sit in a map keyed by frame number, and Total and ByStage fold them
 * through Add.
 */
#include "frame_clock.h"

void FrameTimes::Add(double s, int32_t frame, int32_t stage) {
  seconds += s;
  frames += 1;
  if (s > worst) {
    worst = s;
    worstFrame = frame;
    worstStage = stage;
  }
}

void FrameTimes::Merge(const FrameTimes& other) {
  seconds += other.seconds;
  frames += other.frames;
  if (other.worst > worst) {
    worst = other.worst;
    worstFrame = other.worstFrame;
    worstStage = other.worstStage;
  }
}

void FrameClock::Start() { last_ = std::chrono::steady_clock::now(); }

void FrameClock::Tick(int32_t frame, int32_t stage, bool counted) {
  const auto now = std::chrono::steady_clock::now();
  const double s = std::chrono::duration<double>(now - last_).count();
  last_ = now;
  if (!counted) return;
  // The first run stores the frame's time and stage, and later runs only lower the best.
  auto [it, fresh] = frames_.try_emplace(frame, Frame{s, stage});
  if (!fresh && s < it->second.best) it->second.best = s;
}

FrameTimes FrameClock::Total() const {
  FrameTimes t;
  for (const auto& [frame, f] : frames_) t.Add(f.best, frame, f.stage);
  return t;
}

std::map<int32_t, FrameTimes> FrameClock::ByStage() const {
  std::map<int32_t, FrameTimes> out;
  for (const auto& [frame, f] : frames_) out[f.stage].Add(f.best, frame, f.stage);
  return out;
}
