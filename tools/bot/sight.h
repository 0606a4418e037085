// What the screen shows in one frame, as the autopilot keeps it: the enemies,
// the bullets with the motion they showed over the last frames, and the
// grenades with where each will burst. Read-only on the game's lists.
#pragma once
#include <cstdint>
#include <vector>

namespace bot {

struct SeenEnemy {
  int32_t x, y;          // Fixed10
  int32_t halfW, halfH;  // its size on screen, whole pixels; equal for a round body
  int32_t kind;
  bool alive;  // can still be hit (not blowing up, not a wreck)
  bool solid;  // blocks the tank
};

struct SeenBullet {
  int32_t x, y;    // Fixed10
  int32_t vx, vy;  // Fixed10 per frame, from the last two sightings
  int32_t ax, ay;  // change of the velocity per frame (accelerating kinds)
  int32_t radius;  // whole pixels
  bool moving;     // seen in flight before, so the velocity is measured
};

// Ground that will burn: a grenade's burst to come or a burst in progress.
struct Blast {
  int32_t x, y;    // Fixed10 centre
  int32_t radius;  // whole pixels it will reach
  int32_t in;      // frames until it burns (0: burning now)
};

class Sight {
 public:
  // Reads this frame's picture; velocities come from the previous look.
  void Look();
  void Forget();  // a new stage or a respawn: nothing carries over

  int32_t tankX = 0, tankY = 0;
  std::vector<SeenEnemy> enemies;
  std::vector<SeenBullet> bullets;
  std::vector<Blast> blasts;

 private:
  struct Grenade {
    int32_t x, y, vx, vy, landX, landY, age;
  };
  void LookAtBullets();
  void LookAtGrenades();
  std::vector<SeenBullet> lastBullets_;
  std::vector<Grenade> lastGrenades_;
};

}  // namespace bot
