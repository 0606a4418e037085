// The tank's two guns and its bomb: where they fire from, how often, and
// how the bomb's charge builds while its key is held.
#pragma once
#include <cstdint>

// The guns sit this far either side of the turret's line and this far ahead
// of the tank's centre, whole pixels; each fires at most once in this many frames.
constexpr int32_t kGunSide = 8, kGunForward = 15;
constexpr int32_t kGunCooldown = 8;
// A gun shot's hit size, whole pixels.
constexpr int32_t kGunShotSize = 4;

// The charge rests at the first value and grows by a step a frame up to the
// full one; let go above the launch value, it throws the bomb.
constexpr int32_t kRestCharge = 45, kChargeStep = 2, kFullCharge = 210;
constexpr int32_t kLaunchCharge = 90;
// The bomb leaves this far ahead of the tank; it lands about its charge
// beyond, and its blast burns for this many frames.
constexpr int32_t kBombAhead = 32;
constexpr int32_t kBombBlastFrames = 80;
