#pragma once

// The player's update: this frame's input, the death sequence, then the tank.
void UpdatePlayer();
// Steering, movement, camera, guns and bomb of a living tank.
void UpdateTank();
// The shot pass: gun shots and the bomb.
void UpdateShots();
