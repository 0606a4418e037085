/*
 * Sets up a stage: the live rows of its spawn table become enemies in enemyList, and each cell of
 * its tile grid is copied into gs.stageTiles and built into terrain.
 */
#include "run/stage_setup.h"

#include "actors/spawners.h"
#include "world/actor_lists.h"
#include "world/fixed10.h"
#include "world/terrain.h"
#include "world/terrain_tile.h"

bool IsEndRow(const SpawnEntry& row) { return row.type <= 0 && row.upgradeType <= 0; }

int32_t SpawnTableLength(const SpawnEntry* table) {
  int32_t n = 0;
  while (n < kSpawnRows && !IsEndRow(table[n])) n++;
  return n;
}

void PlaceSpawnTable(const SpawnEntry* table) {
  int32_t rows = SpawnTableLength(table);
  for (int32_t i = 0; i < rows; i++) {
    const SpawnEntry& e = table[i];
    // A spawn row's grid cell becomes a pixel position, then fixed point.
    int32_t x = ToFixed(SpawnPixel(e.gridX));
    int32_t y = ToFixed(SpawnPixel(e.gridY));
    SpawnEnemy(e.type, &enemyList, x, y, e.angle, e.upgradeLevel, e.upgradeType);
  }
}

namespace {
bool KnownStage(int32_t stage) { return stage >= 1 && stage <= kStageCount; }
}  // namespace

void PlaceStageEnemies(int32_t stage) {
  // Stages count from 1, so stage 1 reads table 0.
  if (!KnownStage(stage)) return;
  PlaceSpawnTable(StageSpawnTable[stage - 1]);
}

void BuildStageTerrain(int32_t stage) {
  if (!KnownStage(stage)) return;
  const int32_t* map = StageMap[stage - 1];
  for (int32_t row = 0; row < kMapRows; row++) {
    for (int32_t col = 0; col < kMapCols; col++) {
      int32_t code = map[row * kMapCols + col];
      gs.stageTiles[row][col] = code;
      BuildTerrainTile(code, col, row);
    }
  }
}
