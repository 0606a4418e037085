// How dangerous a way ahead is: the bullets it would meet and the bursts it
// would stand in, frame by frame, as the sight predicts them.
#pragma once
#include <cstdint>

#include "bot/sight.h"
#include "bot/tank_model.h"

namespace bot {

constexpr int kHorizon = 10;  // frames looked ahead
constexpr int32_t kHitCost = 1000000;  // the cost of being hit next frame

// path[t] is the tank's position after t + 1 frames.
int32_t Danger(const Sight& sight, const Point* path);

}  // namespace bot
