// Turret kinds 3, 4, 5, 9 and 12, carried by the heavy carriers: with one
// enemy left on the stage they fire more or faster.
#include "actors/fixed_math.h"
#include "actors/spawners.h"
#include "enemies/turret_common.h"
#include "enemies/turret_kinds.h"
#include "world/game_state.h"

namespace {

// Also true with no enemies counted at all.
bool LastEnemy() { return gs.enemyCount <= 1; }

// Slow bullets from (0, forward), two faster ones first on the last enemy.
void SlowVolley(const TurretController& c, const CharaNode* t, int32_t forward) {
  // On the last enemy a volley is three kind-2 bullets from the same muzzle, at speeds 22, 16 and
  // 10; otherwise it is only the 10.
  if (LastEnemy()) {
    TurretShot(c, t, 0, forward, t->angle, t->angle, 22, 2);
    TurretShot(c, t, 0, forward, t->angle, t->angle, 16, 2);
  }
  TurretShot(c, t, 0, forward, t->angle, t->angle, 10, 2);
}

// firstStep sets the swing's first direction: 6 for the left sweeper, -6 for the right. The fire
// test comes before AdvanceSwing, so each volley leaves at this frame's offset, which reverses
// past plus or minus 240.
void UpdateSweeper(const TurretController& c, CharaNode* t, int32_t firstStep) {
  if (TurretStarts(t)) {
    t->swingOffset() = 0;
    t->swingStep() = firstStep;
    t->swingAim() = 0;
  }
  if (!TrackPlayerSwinging(c, t)) return;
  if (TurretFireDue(t, 36)) SlowVolley(c, t, 6);
  AdvanceSwing(t, 240, 6);
}

}  // namespace

void UpdateSweeperLeft(const TurretController& c, CharaNode* t) { UpdateSweeper(c, t, 6); }

void UpdateSweeperRight(const TurretController& c, CharaNode* t) { UpdateSweeper(c, t, -6); }

void UpdateRingGun(const TurretController& c, CharaNode* t) {
  TurretStarts(t);
  if (!TrackPlayer(c, t)) return;
  // The last enemy shortens the interval from S(160) to S(70).
  if (TurretFireDue(t, LastEnemy() ? 70 : 160)) TurretShot(c, t, 0, 32, t->angle, t->angle, 30, 5);
}

void UpdateGrenadeLauncher(const TurretController& c, CharaNode* t) {
  TurretStarts(t);
  if (!TrackPlayer(c, t)) return;
  // The grenade starts 71 units straight ahead along the barrel, the point TurretShot would use
  // with side 0.
  if (TurretFireDue(t, LastEnemy() ? 75 : 150))
    SpawnGrenade(c.grenades, OffsetX(t->x, 0, 71, t->angle), OffsetY(t->y, 0, 71, t->angle), 30,
                 t->angle, 1, 0);
}

void UpdateCarrierGun(const TurretController& c, CharaNode* t) {
  TurretStarts(t);
  if (!TrackPlayer(c, t)) return;
  // Same volley as the sweepers, from 12 units forward instead of 6, on a barrel that does not
  // swing.
  if (TurretFireDue(t, 36)) SlowVolley(c, t, 12);
}
