// Times every frame of a replayed run, keeps each frame's best time over
// several runs, and sums the times up by stage.
#pragma once
#include <chrono>
#include <cstdint>
#include <map>
#include <vector>

struct FrameTimes {
  double seconds = 0;
  long frames = 0;
  double worst = 0;  // seconds
  int32_t worstFrame = 0, worstStage = 0;

  void Add(double s, int32_t frame, int32_t stage);
  void Merge(const FrameTimes& other);
  double PerSecond() const { return seconds > 0 ? frames / seconds : 0; }
};

// One kind of frame (drawn, or logic only) of one replay over several runs.
class FrameClock {
 public:
  // Before each run.
  void Start();
  // At the end of every frame: the time since the last call is the frame's.
  // Frames that are not `counted` only restart the clock.
  void Tick(int32_t frame, int32_t stage, bool counted);

  // Each frame's best time over the runs, summed up.
  FrameTimes Total() const;
  std::map<int32_t, FrameTimes> ByStage() const;

 private:
  struct Frame {
    double best;
    int32_t stage;
  };
  std::map<int32_t, Frame> frames_;
  std::chrono::steady_clock::time_point last_;
};
