#pragma once
#include <cstdint>

// How near the tank's centre may come to a wall or the world's edge: 16 px.
constexpr int32_t kTankClearance = 0x4000;
// The bomb's charge: where it rests, what a release must pass to throw the
// bomb, and where holding stops adding.
constexpr int32_t kChargeRest = 45, kChargeToThrow = 90, kChargeFull = 210;

// The player's update: this frame's input, the death sequence, then the tank.
void UpdatePlayer();
// Steering, movement, camera, guns and bomb of a living tank.
void UpdateTank();
// The shot pass: gun shots and the bomb.
void UpdateShots();
