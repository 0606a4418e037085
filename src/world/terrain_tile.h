// What one tile code of a stage's grid means: the pictures under and over
// the actors, and the collision blocks it stands for.
#pragma once
#include <cstdint>

// The floor picture under a tile, 0 for none.
int32_t TileFloor(int32_t tileCode);
// The top picture drawn over the actors, 0 for none.
int32_t TileTop(int32_t tileCode);
// Appends the collision blocks of one tile to `terrain`.
void BuildTerrainTile(int32_t tileCode, int32_t col, int32_t row);
