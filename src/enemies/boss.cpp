// Kind 16, the last boss: five turrets, a patrol above a lower limit, aimed
// salvoes, shells once badly hurt, and a wreck that stays on the map.
#include "actors/fixed_math.h"
#include "actors/spawners.h"
#include "enemies/enemy_common.h"
#include "enemies/enemy_kinds.h"
#include "enemies/patrol.h"
#include "enemies/turret_mounts.h"
#include "platform/platform.h"
#include "world/game_state.h"

namespace {

// Once the boss's y passes pixel 990, its patrol sign is forced to -1 after each move.
constexpr int32_t kLowestY = ToFixed(990);
// Starting hp is 54000, so shells join the salvoes after a third of it is gone.
constexpr int32_t kShellsBelowHp = 18000;

struct Offset {
  int32_t dx, dy;
};
// Pixel offsets for the eight muzzles of one salvo, fired along screen axes.
const Offset kSalvoMuzzles[8] = {{-23, -57}, {-23, -49}, {-16, -57}, {-16, -49},
                                 {16, -57},  {16, -49},  {23, -57},  {23, -49}};
// Four shells spread symmetrically around the aim, two on each side.
const int32_t kShellTurns[4] = {-240, -90, 90, 240};
const Offset kDeathCentres[7] = {{0, 0},   {-90, -70}, {-90, 70}, {90, -70},
                                 {90, 70}, {0, -80},   {0, 80}};
// The first corner is {0,0}, so each of the 7 death centres bursts at itself and four corners: 35
// points.
const Offset kCorners[5] = {{0, 0}, {-32, -32}, {32, -32}, {-32, 32}, {32, 32}};

void SetUp(const EnemyController& c, CharaNode* e) {
  MountTurrets(c, e);
  SetUpEnemy(e, {54000, 114, 10});
  // SetUpEnemy set hitW and hitH to 114; only the height shrinks.
  e->hitH = 66;  // a box, not a circle
}

int32_t AngleFromAbove(const EnemyController& c, const CharaNode* e, int32_t above) {
  return AngleTo(e->x, e->y - ToFixed(above), c.player->rec.x, c.player->rec.y);
}

void Fire(const EnemyController& c, const CharaNode* e) {
  const int32_t t = e->timer;
  // A salvo needs t mod ScaleInterval(16) == 2 and also t mod 120 from 81 to 119, so it only fires
  // late in each 120-frame cycle.
  if (t % ScaleInterval(16) == 2 && t % 120 > 80) {
    const int32_t a = AngleFromAbove(c, e, 54);
    for (const Offset& m : kSalvoMuzzles) FireAlong(c, e, m.dx, m.dy, kScreenAxes, 20, 0, a);
  }
  if (e->hp < kShellsBelowHp && t % ScaleInterval(140) == 2) {
    // Shells aim from 65 pixels above the centre and run on their own ScaleInterval(140) cycle.
    const int32_t u = AngleFromAbove(c, e, 65);
    for (int32_t turn : kShellTurns)
      FireAlong(c, e, 0, -54, kScreenAxes, 40, 6, NormalizeAngle(u + turn));
  }
}

// Every burst point in order: each centre, then its four corners.
template <class Each>
void ForEachBurstPoint(const CharaNode* e, Each each) {
  for (const Offset& centre : kDeathCentres)
    for (const Offset& corner : kCorners)
      each(e->x + ToFixed(centre.dx + corner.dx), e->y + ToFixed(centre.dy + corner.dy));
}

void Dying(const EnemyController& c, CharaNode* e) {
  e->stateCount += 1;
  // Once stateCount passes kDyingUpdates the boss becomes a wreck, so UpdateBoss stops calling
  // Dying after this final burst.
  if (e->stateCount > kDyingUpdates) {
    ForEachBurstPoint(e, [&c](int32_t x, int32_t y) {
      SpawnExplosion(c.effects, x, y, 16, 10, 0, 0, 8);
      SpawnExplosion(c.effects, x, y, 8, 5, 0, 0, 8);
    });
    PlaySound(gs.sndGure, 1, 1);
    e->state = kStateWreck;
    e->frame = 1;
    // On Insane, each death centre also fires one unscaled speed-60 bullet at the tank.
    if (gs.difficulty == kInsane)
      for (const Offset& p : kDeathCentres) {
        const int32_t x = e->x + ToFixed(p.dx), y = e->y + ToFixed(p.dy);
        SpawnBulletUnscaled(c.bullets, x, y, 60, AngleTo(x, y, c.player->rec.x, c.player->rec.y), 0,
                            0);
      }
  }
  // Small bursts at all 35 points on updates 1, 5, 9 and so on.
  if (e->stateCount % 4 == 1)
    ForEachBurstPoint(
        e, [&c](int32_t x, int32_t y) { SpawnExplosion(c.effects, x, y, 1, 0, 0, 0, 8); });
}

}  // namespace

void UpdateBoss(const EnemyController& c, CharaNode* e) {
  if (e->state == kStateNew) SetUp(c, e);
  if (e->state == kStateActive && EnemyActive(e)) {
    Patrol(c, e);
    // Set after Patrol has moved, so it only steers the next frame's patrol.
    if (e->y > kLowestY) e->patrolSign() = -1;
    Fire(c, e);
  }
  if (e->state == kStateDying) Dying(c, e);
  // A wreck stays as it is until the stage is cleared away.
}
