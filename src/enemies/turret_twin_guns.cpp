// Turret kinds 7 and 8: the twin guns of the heavy tank and the boss.
#include "actors/fixed_math.h"
#include "enemies/turret_common.h"
#include "enemies/turret_kinds.h"

namespace {

void Pair(const TurretController& c, const CharaNode* t, int32_t speed, int32_t bulletKind) {
  TurretShot(c, t, -5, 19, t->angle, t->angle, speed, bulletKind);
  TurretShot(c, t, 5, 19, t->angle, t->angle, speed, bulletKind);
}

}  // namespace

void UpdateSweepTwin(const TurretController& c, CharaNode* t) {
  if (TurretStarts(t)) {
    t->swingOffset() = 0;
    t->swingStep() = 1;  // a slow first half-swing, then 4 a frame
    t->swingAim() = 0;
  }
  if (!TrackPlayerSwinging(c, t)) return;
  if (TurretFireDue(t, 20)) Pair(c, t, 20, 2);
  AdvanceSwing(t, 128, 4);
}

void UpdateBurstTwin(const TurretController& c, CharaNode* t) {
  if (TurretStarts(t)) t->burstSpeed() = 8;
  if (!TrackPlayer(c, t)) return;
  // Five pairs, each faster than the last, early in every S(160) frames.
  const int32_t phase = t->timer % ScaleInterval(160);
  if (phase <= 20 || phase >= 40) {
    t->burstSpeed() = 8;
  } else if (t->timer % 4 == 2) {
    Pair(c, t, t->burstSpeed(), 1);
    t->burstSpeed() += 4;
  }
}
