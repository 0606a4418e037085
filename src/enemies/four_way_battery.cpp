// Kind 15: a four-way battery that patrols its heading and adds fire
// patterns as the stage empties.
#include "actors/fixed_math.h"
#include "actors/random.h"
#include "enemies/enemy_common.h"
#include "enemies/enemy_kinds.h"
#include "enemies/patrol.h"
#include "world/game_state.h"

namespace {

struct Muzzle {
  int32_t side, forward, angle;
};

// Four muzzles on each face, the four of a face sharing one firing angle.
const Muzzle kFourWay[16] = {
    {-13, -48, 768}, {-5, -48, 768}, {5, -48, 768}, {13, -48, 768},
    {-13, 48, 256},  {-5, 48, 256},  {5, 48, 256},  {13, 48, 256},
    {-46, -13, 512}, {-46, -5, 512}, {-46, 5, 512}, {-46, 13, 512},
    {46, -13, 0},    {46, -5, 0},    {46, 5, 0},    {46, 13, 0},
};

void FromCentre(const EnemyController& c, const CharaNode* e, int32_t speed, int32_t angle) {
  // Centre shots use bullet kind 3 with zero offsets, so only speed and angle matter.
  FireAlong(c, e, 0, 0, kScreenAxes, speed, 3, NormalizeAngle(angle));
}

// Two opposed arms with flanking shots at spiral angle u.
void SpiralArms(const EnemyController& c, const CharaNode* e, int32_t u) {
  const struct {
    int32_t offset, speed;
  } kArms[6] = {{0, 20}, {512, 20}, {-16, 18}, {16, 18}, {496, 18}, {528, 18}};
  for (const auto& arm : kArms) FromCentre(c, e, arm.speed, u + arm.offset);
}

void Fire(const EnemyController& c, CharaNode* e) {
  const int32_t t = e->timer;
  if (t % ScaleInterval(80) == 2)
    for (const Muzzle& m : kFourWay)
      FireAlong(c, e, m.side, m.forward, kScreenAxes, 20, 2, m.angle);
  // The fewer enemies are left, the more patterns join in.
  const int32_t left = gs.enemyCount;
  // `slow` repeats every S(320); the values 2 and 162 pick two moments in it.
  const int32_t slow = t % ScaleInterval(320);
  // The tests are cumulative: with one enemy left, every pattern below fires.
  if (left <= 4) {
    if (slow == 162) FromCentre(c, e, 10, AngleToPlayer(c, e));
    // Four shots, at kEighthTurn and each quarter turn after it.
    if (slow == 2)
      for (int32_t a = kEighthTurn; a < kFullTurn; a += kQuarterTurn) FromCentre(c, e, 12, a);
  }
  if (left <= 3 && slow == 2) {
    FromCentre(c, e, 10, AngleToPlayer(c, e));
    for (int32_t a = 0; a < kFullTurn; a += kFullTurn / 16) FromCentre(c, e, 16, a);
  }
  if (left <= 2 && t % ScaleInterval(20) == 2) {
    SpiralArms(c, e, NormalizeAngle(e->spiralAngle()));
    // The second pair mirrors the spiral angle, so the two spirals turn opposite ways.
    SpiralArms(c, e, kFullTurn - NormalizeAngle(e->spiralAngle()));
  }
  // Four shots in random directions at speeds 24, 28, 32 and 36.
  if (left <= 1 && t % ScaleInterval(16) == 2)
    for (int32_t speed = 24; speed <= 36; speed += 4)
      FromCentre(c, e, speed, NextRandom() % kFullTurn);
  e->spiralAngle() += 48;
  // Reset only once past kFullTurn, which is why SpiralArms callers pass it through
  // NormalizeAngle.
  if (e->spiralAngle() > kFullTurn) e->spiralAngle() = 0;
}

}  // namespace

void UpdateFourWayBattery(const EnemyController& c, CharaNode* e) {
  if (e->state == kStateNew) SetUpEnemy(e, {6000, 50, 10});
  if (e->state == kStateActive && EnemyActive(e)) {
    Patrol(c, e);
    Fire(c, e);
  }
  if (e->state == kStateDying) EnemyDying(c, e, DeathShape::Large);
}
