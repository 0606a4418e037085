// Floor and top pictures by their table index (floor 1..36, top 1..37).
#pragma once
#include "raster.h"

Canvas FloorPicture(int index);
Canvas TopPicture(int index);

// Per group of stages.
Canvas BaseFloor(int index);      // 6..21: grassland and roads (stages 1-3)
Canvas BaseTop(int index);        // 1..6: bunkers, depot, hangar, barracks
Canvas IndustryFloor(int index);  // 1..5: steel decks and a low barrier
Canvas IndustryTop(int index);    // 7..12: containers, tank, machinery
Canvas DesertFloor(int index);    // 31..36: sand and a sandbag ring
Canvas DesertTop(int index);      // 29..37: adobe, barriers, tank traps
Canvas SnowFloor(int index);      // 24..30: snowfield and ice
Canvas SnowTop(int index);        // 20..28: snowbound bunkers and pines
Canvas FortressFloor(int index);  // 22..23: the last stage's arena
Canvas FortressTop(int index);    // 13..19: keep, ramparts and gantries
