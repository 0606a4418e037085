// What the guns and the bomb would strike from where the tank stands, and the
// places from which each enemy can be struck.
#pragma once
#include <cstdint>

#include "bot/ground.h"
#include "bot/paths.h"
#include "bot/sight.h"
#include "player/tank_weapons.h"

namespace bot {

// Charges thrown with: one charging step past the launch value, up to the
// full charge. The bomb lands about kBombReach pixels beyond its charge.
constexpr int32_t kMinCharge = kLaunchCharge + kChargeStep, kMaxCharge = kFullCharge;
constexpr int32_t kBombReach = kBombAhead;

struct Strike {
  int32_t gun = 0;     // enemies a volley along the heading would hit
  int32_t bomb = 0;    // worth of the best bomb along the heading
  int32_t charge = 0;  // the charge that lands it there
};

// Along heading h (0..1023) from the Fixed10 point (x, y).
Strike StrikeAlong(const Ground& ground, const Sight& sight, int32_t x, int32_t y, int32_t h);

// A bomb that hits this much is worth charging for.
constexpr int32_t kBombWorth = 4;

// Adds the cells from which enemy e can be shot or bombed.
void AddFiringGoals(const Ground& ground, Paths& paths, const SeenEnemy& e);
// Adds the cells round enemy e, for when it cannot be struck from afar.
void AddApproachGoals(Paths& paths, const SeenEnemy& e);

}  // namespace bot
