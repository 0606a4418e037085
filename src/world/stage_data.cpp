/*
 * Gathers each stage's tile grid and spawn table, each defined in its own stage file, into arrays
 * indexed by stage minus one, along with each stage's start point.
 */
#include "world/stage_data.h"

const int32_t* const StageMap[kStageCount] = {
    Stage01Map, Stage02Map, Stage03Map, Stage04Map, Stage05Map, Stage06Map, Stage07Map,
    Stage08Map, Stage09Map, Stage10Map, Stage11Map, Stage12Map, Stage13Map};

const SpawnEntry* const StageSpawnTable[kStageCount] = {
    Stage01Spawns, Stage02Spawns, Stage03Spawns, Stage04Spawns, Stage05Spawns,
    Stage06Spawns, Stage07Spawns, Stage08Spawns, Stage09Spawns, Stage10Spawns,
    Stage11Spawns, Stage12Spawns, Stage13Spawns};

// Start points in pixels; every x and y is a multiple of 60, half a 120-pixel tile.
const StartPoint StageStart[kStageCount] = {
    {720, 1320}, {720, 1320}, {720, 1320}, {720, 1320}, {720, 1320}, {780, 960}, {720, 960},
    {720, 1440}, {720, 1320}, {720, 1320}, {720, 960},  {780, 960},  {720, 1080}};
