/*
 * Prints a stage as text: its map values row by row, space separated, then a blank line, then each
 * spawn row's type, grid position, angle, upgrade level and upgrade type.
 */
#include "run/stage_setup.h"
#include "stage_view.h"

void PrintStage(int32_t stage, std::ostream& out) {
  const int32_t* map = StageMap[stage - 1];
  for (int32_t row = 0; row < kMapRows; row++) {
    for (int32_t col = 0; col < kMapCols; col++)
      out << (col ? " " : "") << map[row * kMapCols + col];
    out << "\n";
  }
  out << "\n";
  const SpawnEntry* table = StageSpawnTable[stage - 1];
  for (int32_t i = 0; i < SpawnTableLength(table); i++) {
    const SpawnEntry& e = table[i];
    out << e.type << " " << e.gridX << " " << e.gridY << " " << e.angle << " " << e.upgradeLevel
        << " " << e.upgradeType << "\n";
  }
}
