// Kinds 4, 5, 7 and 12 slide along their rails to stay level with the
// player; kinds 4 and 5 launch, the carriers 7 and 12 leave it to their
// turrets.
#include <initializer_list>

#include "actors/fixed_math.h"
#include "enemies/axis_tracker.h"
#include "enemies/enemy_common.h"
#include "enemies/enemy_kinds.h"
#include "enemies/turret_mounts.h"

namespace {

// The heavy units spurt in the last 20 frames of every 80; the nine-muzzle
// launcher crawls only in the first 16.
void HeavySpeed(CharaNode* e) { e->speed = e->timer % 80 > 59 ? 9 : 6; }
void NineMuzzleSpeed(CharaNode* e) { e->speed = e->timer % 80 > 15 ? 6 : 4; }

const AxisKind kHeavyRail = {HeavySpeed, 64, 2, false};
const AxisKind kNineMuzzleRail = {NineMuzzleSpeed, 40, 1, false};
const AxisKind kCarrierRail = {HeavySpeed, 64, 2, true};

const EnemyKindStats kHeavyLauncherTank = {6000, 52, 6};
const EnemyKindStats kNineMuzzleLauncher = {400, 42, 4};
const EnemyKindStats kTurretCarrier = {6000, 52, 6};
const EnemyKindStats kTurretCarrier2 = {6000, 50, 6};

// Two launchers behind the centre fire fixed crosses of homing bullets,
// trading the straight and the diagonal cross at every volley.
void LaunchCrosses(const EnemyController& c, CharaNode* e) {
  const int32_t tilt = e->diagonalCross() == 0 ? 0 : kEighthTurn;
  for (int32_t side : {-11, 11}) {
    const int32_t first = side < 0 ? tilt : kEighthTurn - tilt;
    for (int32_t i = 0; i < 4; i++)
      FireAlong(c, e, side, -38, e->angle, 20, 4, first + kQuarterTurn * i);
  }
  e->diagonalCross() = e->diagonalCross() == 0 ? 1 : 0;
}

// The launch sequence: the hatch opens over three steps, nine muzzles of a
// 3 x 3 grid fire in turn, each faster, the hatch closes and rests.
void LaunchStep(const EnemyController& c, CharaNode* e) {
  const int32_t step = e->hatchStep();
  if (step <= 2) {
    e->frame = step + 1;
  } else if (step <= 11) {
    const int32_t i = step - 3;
    FireAlong(c, e, (i % 3 - 1) * 15, (i / 3 - 1) * 15, e->angle, 19 + 2 * i, 0,
              AngleToPlayer(c, e));
  } else if (step <= 14) {
    e->frame = 15 - step;
  } else {
    e->frame = 0;
  }
  e->hatchStep() = step == 20 ? 0 : step + 1;
}

}  // namespace

void UpdateHeavyLauncherTank(const EnemyController& c, CharaNode* e) {
  if (e->state == kStateNew) {
    MountTurrets(c, e);
    SetUpEnemy(e, kHeavyLauncherTank);
  }
  if (e->state == kStateActive && EnemyActive(e)) {
    TrackAxis(c, e, kHeavyRail);
    // The 160 is the same on every difficulty, so the number of volleys per
    // cycle varies where S(8) does not divide it.
    if (e->timer % ScaleInterval(8) == 2 && e->timer % 160 < 32) LaunchCrosses(c, e);
  }
  if (e->state == kStateDying) EnemyDying(c, e, DeathShape::Large);
}

void UpdateNineMuzzleLauncher(const EnemyController& c, CharaNode* e) {
  if (e->state == kStateNew) SetUpEnemy(e, kNineMuzzleLauncher);
  if (e->state == kStateActive && EnemyActive(e)) {
    TrackAxis(c, e, kNineMuzzleRail);
    if (e->timer % ScaleInterval(10) == 2) LaunchStep(c, e);
  }
  if (e->state == kStateDying) EnemyDying(c, e, DeathShape::Ordinary);
}

void UpdateTurretCarrier(const EnemyController& c, CharaNode* e) {
  if (e->state == kStateNew) {
    MountTurrets(c, e);
    SetUpEnemy(e, kTurretCarrier);
  }
  if (e->state == kStateActive && EnemyActive(e)) TrackAxis(c, e, kCarrierRail);
  if (e->state == kStateDying) EnemyDying(c, e, DeathShape::Large);
}

void UpdateTurretCarrier2(const EnemyController& c, CharaNode* e) {
  if (e->state == kStateNew) {
    MountTurrets(c, e);
    SetUpEnemy(e, kTurretCarrier2);
  }
  if (e->state == kStateActive && EnemyActive(e)) TrackAxis(c, e, kCarrierRail);
  if (e->state == kStateDying) EnemyDying(c, e, DeathShape::Large);
}
