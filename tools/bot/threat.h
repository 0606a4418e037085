// How dangerous a way ahead is: the bullets it would meet and the bursts it
// would stand in, frame by frame, as the sight predicts them.
#pragma once
#include <cstdint>
#include <vector>

#include "bot/sight.h"
#include "bot/tank_model.h"

namespace bot {

constexpr int kHorizon = 20;           // frames looked ahead
constexpr int32_t kHitCost = 1000000;  // the cost of being hit next frame
constexpr int kTurnFrame = 4;          // a way may turn once, after this many frames

class Threats {
 public:
  // Keeps what could reach the tank within the look-ahead, and where each
  // bullet will be in every frame of it.
  void Gather(const Sight& sight);
  bool None() const { return radius_.empty() && blasts_.empty(); }
  // path[t] is the tank's position after t + 1 frames, for kHorizon frames.
  int32_t Danger(const Point* path) const;

 private:
  // Bullet i after t + 1 frames: at_[i * kHorizon + t].
  std::vector<Point> at_;
  std::vector<int32_t> radius_;  // hit range, Fixed10
  std::vector<Blast> blasts_;
};

}  // namespace bot
