// Kind 14: rides its placement axis and fires nine-bullet grids at the player
// while its hatch is open.
#include "actors/fixed_math.h"
#include "enemies/axis_tracker.h"
#include "enemies/enemy_common.h"
#include "enemies/enemy_kinds.h"

namespace {

void Speed(CharaNode* e) { e->speed = e->timer % 80 >= 16 ? 6 : 4; }

const AxisKind kHeavyNineMuzzleLauncher = {Speed, 40, 1, false};

void Volley(const EnemyController& c, const CharaNode* e) {
  const int32_t a = AngleToPlayer(c, e);
  for (int32_t forward = -15; forward <= 15; forward += 15)
    for (int32_t side = -15; side <= 15; side += 15)
      FireAlong(c, e, side, forward, e->angle, 22, 0, a);
}

// One of the 16 fire ticks: three to open, four volleys, three to close, six
// shut.
void HatchStep(const EnemyController& c, CharaNode* e) {
  const int32_t s = e->hatchStep();
  if (s <= 2)
    e->frame = s + 1;
  else if (s <= 6)
    Volley(c, e);
  else if (s <= 9)
    e->frame = 10 - s;
  else
    e->frame = 0;
  e->hatchStep() = s + 1 > 15 ? 0 : s + 1;
}

}  // namespace

void UpdateHeavyNineMuzzleLauncher(const EnemyController& c, CharaNode* e) {
  if (e->state == kStateNew) SetUpEnemy(e, {400, 42, 4});
  if (e->state == kStateActive && EnemyActive(e)) {
    TrackAxis(c, e, kHeavyNineMuzzleLauncher);
    if (e->timer % ScaleInterval(10) == 2) HatchStep(c, e);
  }
  if (e->state == kStateDying) EnemyDying(c, e, DeathShape::Ordinary);
}
