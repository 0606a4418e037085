// Kind 13: faces the player with its guns while its body charges, stopping
// dead at every obstacle.
#include "actors/fixed_math.h"
#include "actors/random.h"
#include "enemies/enemy_common.h"
#include "enemies/enemy_kinds.h"
#include "enemies/steering.h"

namespace {

int32_t Chase(CharaNode* e, const SteerFrame& f) {
  if (++e->speed > 20) e->speed = 20;
  if (e->timer % 80 < 20 || f.distance < 80) return TurnToward(ChaseTarget(f, 100), f.h0, 4);
  return f.h0;
}
void TurnAwaySpeed(CharaNode* e) {
  if (++e->speed > 20) e->speed = 20;
}
void Stop(CharaNode* e) { e->speed = 0; }
void StopAndTurnAway(CharaNode* e) {
  e->speed = 0;
  e->steerMode() = kSteerTurnAway;
}

const SteerKind kCharger = {8, 1, true, Chase, TurnAwaySpeed, Stop, StopAndTurnAway};

void Fire(const EnemyController& c, CharaNode* e) {
  const int32_t cycle = e->timer % ScaleInterval(64), wave = e->timer % ScaleInterval(320);
  if ((cycle == 2 || cycle == 5) && wave < 160) {
    FireAlong(c, e, -9, 25, e->angle, 36, 1);
    FireAlong(c, e, 9, 25, e->angle, 36, 1);
  }
  if (cycle == 2 && 160 < wave && wave < 210) {
    // One draw per spread, whether or not the bullets are made.
    const int32_t r = NextRandom() % 128 - 64;
    FireAlong(c, e, -23, 25, e->angle, 24, 4, NormalizeAngle(e->angle + r));
    FireAlong(c, e, 23, 25, e->angle, 24, 4, NormalizeAngle(e->angle - r));
  }
}

}  // namespace

void UpdateCharger(const EnemyController& c, CharaNode* e) {
  if (e->state == kStateNew) {
    SetUpEnemy(e, {400, 32, 0});
    e->bodyAngle() = e->angle;  // the body heading starts as placed
  }
  if (e->state == kStateActive && EnemyActive(e)) {
    e->angle = TurnToward(AngleToPlayer(c, e), e->angle, 5);
    SteerEnemy(c, e, kCharger);
    if (e->timer % 2 == 0) e->frame = (e->frame + 1) % 4;
    Fire(c, e);
  }
  if (e->state == kStateDying) EnemyDying(c, e, DeathShape::Ordinary);
}
