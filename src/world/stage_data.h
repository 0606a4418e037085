// The compiled-in stage tables: one tile grid and one spawn table per stage.
#pragma once
#include <cstdint>

#include "world/game_state.h"

constexpr int32_t kStageCount = 13;
constexpr int32_t kSpawnRows = 128;
constexpr int32_t kMapTiles = kMapRows * kMapCols;

// Enemy kinds run from 1 to this; the last is the boss, whose wreck stays.
constexpr int32_t kEnemyKinds = 16;
constexpr int32_t kBossKind = 16;

// Positions are in 6-pixel units: pixel = 6 * grid + 30.
struct SpawnEntry {
  int32_t type;  // enemy kind; 0 places nothing unless upgraded
  int32_t gridX;
  int32_t gridY;
  int32_t angle;
  int32_t upgradeLevel;  // 0 and 1 never upgrade
  int32_t upgradeType;
};

constexpr int32_t SpawnPixel(int32_t grid) { return (grid * 60 + 300) / 10; }

struct StartPoint {
  int32_t x, y;  // pixels
};

// Index stage - 1. Grids are row by row: tileCode = blockCode * 100 + floor.
extern const int32_t* const StageMap[kStageCount];
// Each points at kSpawnRows rows, zero after the end row.
extern const SpawnEntry* const StageSpawnTable[kStageCount];
extern const StartPoint StageStart[kStageCount];

// One grid and one table per stage, defined in the stage's own file.
extern const int32_t Stage01Map[kMapTiles];
extern const SpawnEntry Stage01Spawns[kSpawnRows];
extern const int32_t Stage02Map[kMapTiles];
extern const SpawnEntry Stage02Spawns[kSpawnRows];
extern const int32_t Stage03Map[kMapTiles];
extern const SpawnEntry Stage03Spawns[kSpawnRows];
extern const int32_t Stage04Map[kMapTiles];
extern const SpawnEntry Stage04Spawns[kSpawnRows];
extern const int32_t Stage05Map[kMapTiles];
extern const SpawnEntry Stage05Spawns[kSpawnRows];
extern const int32_t Stage06Map[kMapTiles];
extern const SpawnEntry Stage06Spawns[kSpawnRows];
extern const int32_t Stage07Map[kMapTiles];
extern const SpawnEntry Stage07Spawns[kSpawnRows];
extern const int32_t Stage08Map[kMapTiles];
extern const SpawnEntry Stage08Spawns[kSpawnRows];
extern const int32_t Stage09Map[kMapTiles];
extern const SpawnEntry Stage09Spawns[kSpawnRows];
extern const int32_t Stage10Map[kMapTiles];
extern const SpawnEntry Stage10Spawns[kSpawnRows];
extern const int32_t Stage11Map[kMapTiles];
extern const SpawnEntry Stage11Spawns[kSpawnRows];
extern const int32_t Stage12Map[kMapTiles];
extern const SpawnEntry Stage12Spawns[kSpawnRows];
extern const int32_t Stage13Map[kMapTiles];
extern const SpawnEntry Stage13Spawns[kSpawnRows];
