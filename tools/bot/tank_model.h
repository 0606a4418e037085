// Where the tank will be: the game's own movement rule (speed, world edge,
// walls, enemies in the way) run forward on a copy of the tank's position.
#pragma once
#include <cstdint>
#include <vector>

#include "bot/ground.h"

namespace bot {

struct Point {
  int32_t x, y;  // Fixed10
};

// An enemy body the tank cannot drive into (whole pixels); round when its
// half sizes are equal.
struct Body {
  int32_t x, y, halfW, halfH;
};

// The direction pads: index 0 is no direction, 1..8 the eight headings from
// 0 (right) round through 128 (down-right), so pad i heads (i - 1) * 128.
constexpr int kMoves = 9;
int MovePad(int move);
int MoveHeading(int move);           // -1 for no direction
int MoveOfHeading(int32_t heading);  // heading a multiple of 128

class TankModel {
 public:
  // Positions after 1..steps frames of holding `move`, with or without the
  // bomb key (half speed).
  static void Predict(const Ground& ground, const std::vector<Body>& bodies, Point from, int move,
                      bool special, int steps, Point* out);
};

}  // namespace bot
