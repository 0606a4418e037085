// The player's projectiles: ten entries kept field by field. Entries 0..3 are
// the main gun's, 4..7 the second gun's, 8 the bomb; 9 is never used.
#pragma once
#include <cstdint>

constexpr int kShotEntries = 10;
constexpr int kBombEntry = 8;
constexpr int kShotsInPlay = kBombEntry + 1;
// An entry's state; 2 is never used.
constexpr int32_t kShotFree = 0, kShotFlying = 1, kShotBlast = 3;

struct ShotTable {
  int32_t x[kShotEntries], y[kShotEntries];
  int32_t vx[kShotEntries], vy[kShotEntries];
  int32_t dirX[kShotEntries], dirY[kShotEntries];
  int32_t hitW[kShotEntries], hitH[kShotEntries];
  int32_t layer[kShotEntries];
  int32_t state[kShotEntries];  // kShotFree, kShotFlying or kShotBlast
  int32_t stateCount[kShotEntries];
  int32_t timer[kShotEntries];
  int32_t damage[kShotEntries];
  int32_t category[kShotEntries];
  int32_t scoreValue[kShotEntries];
  int32_t type[kShotEntries];
  int32_t angle[kShotEntries];
  int32_t animTick[kShotEntries];
  int32_t frame[kShotEntries];
  int32_t cycles[kShotEntries];
  int32_t age[kShotEntries];
  int32_t speed[kShotEntries];
  int32_t brake[kShotEntries];    // bomb: taken off speed16 per braking step
  int32_t range[kShotEntries];    // bomb: charge at launch, then blast growth
  int32_t flown[kShotEntries];    // bomb: distance flown, Fixed10
  int32_t speed16[kShotEntries];  // bomb: speed in sixteenths
};

// Every field of the table, in its order; ResetShots and the state hash read it.
using ShotField = int32_t (ShotTable::*)[kShotEntries];
inline constexpr ShotField kShotFields[] = {
    &ShotTable::x,      &ShotTable::y,        &ShotTable::vx,         &ShotTable::vy,
    &ShotTable::dirX,   &ShotTable::dirY,     &ShotTable::hitW,       &ShotTable::hitH,
    &ShotTable::layer,  &ShotTable::state,    &ShotTable::stateCount, &ShotTable::timer,
    &ShotTable::damage, &ShotTable::category, &ShotTable::scoreValue, &ShotTable::type,
    &ShotTable::angle,  &ShotTable::animTick, &ShotTable::frame,      &ShotTable::cycles,
    &ShotTable::age,    &ShotTable::speed,    &ShotTable::brake,      &ShotTable::range,
    &ShotTable::flown,  &ShotTable::speed16};

extern ShotTable shots;

// Frees entries 0..n-1 at once, whatever they were doing.
void ResetShots(int n);
// The animation step of entry i: one frame every period + 1 calls.
void AnimateShot(int i, int32_t period);
