// The rail units' movement: forward or back along the placement heading, to
// line up with the player on that axis.
#pragma once
#include <cstdint>

#include "enemies/controllers.h"
#include "world/chara.h"

struct AxisKind {
  void (*speedRule)(CharaNode* e);
  int32_t deadZone;      // D, pixels
  int32_t terrainScale;  // S
  bool verticalWaits;    // kinds 7 and 12: up and down only after frame 600
};

void TrackAxis(const EnemyController& c, CharaNode* e, const AxisKind& kind);
