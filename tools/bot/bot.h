// An autopilot for tests and tools: each frame it looks at what the screen
// shows (the tank, the actors, the terrain, the HUD) and answers with the pad
// bits a decent player would hold next. It keeps its own memory between
// frames and never changes the game: the same run always gets the same input.
// One Bot plays one run; it notices a new stage by its number.
#pragma once
#include <cstdint>
#include <vector>

#include "bot/ground.h"
#include "bot/paths.h"
#include "bot/sight.h"
#include "bot/tank_model.h"
#include "bot/threat.h"

namespace bot {

class Bot {
 public:
  // The pad bits for the next frame (0x1 down, 0x2 left, 0x4 right, 0x8 up,
  // 0x10 fire, 0x20 bomb).
  int NextInput();

 private:
  // One of the nine moves held for the look-ahead, with the bomb key or not.
  struct Way {
    Point path[kHorizon];
    int32_t danger;  // bullets and bursts met
    int32_t risk;    // with enemies come too near
    int32_t cost;    // with the way to go
  };
  void NewStage();
  void Look();
  void Plan();
  // The plan is stale: an enemy went or moved off, or the tank left its ways.
  bool PlanStale() const;
  // Weighs all nine moves with the bomb key held or not, once a frame.
  const Way* Weigh(bool special);
  int32_t Dodge(const Way& way, int move, bool special);
  // The cheapest move; `extra` adds a cost of the caller's to a move.
  template <class Extra>
  int BestMove(bool special, int32_t& cost, Extra extra);
  int BestMove(bool special, int32_t& cost);
  int Charging();

  Ground ground_;
  Paths paths_;
  Sight sight_;
  Threats threats_;
  std::vector<Body> bodies_;
  Way ways_[2][kMoves];
  bool weighed_[2] = {};
  int32_t stage_ = 0;
  int32_t sinceReplan_ = 0;
  std::vector<Point> plannedFor_;  // the live enemies the ways were laid for
  bool haveWaypoint_ = false;
  int32_t wx_ = 0, wy_ = 0;
  bool charging_ = false;
  int32_t wantedCharge_ = 0;
};

}  // namespace bot
