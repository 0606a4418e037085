// The desktop icon: the player's tank on a badge, square, with transparent
// corners and soft edges.
#pragma once
#include <cstdint>
#include <vector>

// size x size pixels, 0xAARRGGBB.
std::vector<uint32_t> DrawIcon(int size);
