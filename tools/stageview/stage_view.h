// The stage viewer's two outputs.
#pragma once
#include <cstdint>
#include <ostream>
#include <string>

// The 16 grid rows, an empty line, then the spawn rows up to the end row.
void PrintStage(int32_t stage, std::ostream& out);

// The whole 1440 x 1920 stage as the game draws it: floors, enemies at their
// placement and heading, the tank at the start point, then the tops. With
// blocks, the collision blocks and enemy centres are outlined on top. The
// pictures are read from "data/" in the working folder. False when the file
// cannot be written.
bool WriteStagePicture(int32_t stage, const std::string& path, bool blocks);
