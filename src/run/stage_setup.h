// Stage set-up: the stage's enemies from its spawn table and its terrain from
// its tile grid.
#pragma once
#include <cstdint>

#include "world/stage_data.h"

// A row whose type and upgradeType are both 0 or less ends a table.
bool IsEndRow(const SpawnEntry& row);
// Live rows before the end row, at most kSpawnRows.
int32_t SpawnTableLength(const SpawnEntry* table);
// Every live row of a table through SpawnEnemy into enemyList.
void PlaceSpawnTable(const SpawnEntry* table);

// Stage 1..13; any other number places and builds nothing.
void PlaceStageEnemies(int32_t stage);
void BuildStageTerrain(int32_t stage);
