// What must hold after every frame of a run, whatever the input: intact
// lists, states and kinds in range, turrets on live enemies, everything
// inside the world, counters in range, and a picture for all that is drawn.
#pragma once
#include <cstdint>
#include <string>

enum SoakList { kEnemies, kTurrets, kBullets, kEffects, kItems, kGrenades, kShots, kSoakLists };
const char* SoakListName(int list);

// Records per list after a frame; for kShots the live entries of the table.
struct ListSizes {
  int count[kSoakLists] = {};
};

// "" when everything holds after the `runFrames`-th frame of a run, else the
// first thing found broken. Fills `sizes` either way. The pictures must have
// been loaded.
std::string CheckRunFrame(int32_t runFrames, ListSizes& sizes);
