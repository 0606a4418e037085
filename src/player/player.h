#pragma once
#include <cstdint>

// How near the tank's centre may come to a wall or the world's edge: 16 px.
constexpr int32_t kTankClearance = 0x4000;
// The tank's hit size (hitW and hitH), whole pixels.
constexpr int32_t kTankHitSize = 4;
// The camera keeps the tank at the play field's centre, this far (Fixed10)
// from its top-left corner.
constexpr int32_t kCameraToTank = 0x3C000;

// The player's update: this frame's input, the death sequence, then the tank.
void UpdatePlayer();
// Steering, movement, camera, guns and bomb of a living tank.
void UpdateTank();
// The shot pass: gun shots and the bomb.
void UpdateShots();
