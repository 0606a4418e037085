/*
 * Moves a patrolling enemy along its heading at 9 in the last 20 frames of each 80, otherwise 6;
 * patrolSign, set at stage frame 150, gives direction and flips on an undone move.
 */
#include "enemies/patrol.h"

#include "actors/fixed_math.h"
#include "enemies/enemy_common.h"
#include "world/game_state.h"

void Patrol(const EnemyController& c, CharaNode* e) {
  e->speed = e->timer % 80 >= 60 ? 9 : 6;
  const int32_t x0 = e->x, y0 = e->y;
  if (gs.stageFrame == 150) e->patrolSign() = 1;
  const int32_t h = NormalizeAngle(e->angle);  // never read past the tables
  e->vx = CosTable[h] * e->speed * e->patrolSign();
  e->vy = SinTable[h] * e->speed * e->patrolSign();
  e->x += e->vx;
  e->y += e->vy;
  if (EndOfMoveBlocked(c, e, EnemyHitsTerrain(c, e, 2), x0, y0)) {
    e->patrolSign() = -e->patrolSign();
    e->x = x0;
    e->y = y0;
  }
  e->timer = (e->timer + 1) % 65535;
}
