/*
 * Moves a rail unit forward or back along its placement heading so it lines up with the player on
 * that one axis. Direction turns the gap to the player into +1, -1 or 0. TrackAxis scales the
 * heading's step by speed and that sign. It restores the old position if terrain, the tank or
 * another enemy blocks the end of the move.
 */
#include "enemies/axis_tracker.h"

#include "actors/fixed_math.h"
#include "enemies/enemy_common.h"
#include "world/game_state.h"

namespace {

// +1 to move forward along the heading, -1 back, 0 to hold.
int32_t Direction(const EnemyController& c, const CharaNode* e, const AxisKind& kind) {
  const CharaNode& tank = c.player->rec;
  const int32_t zone = ToFixed(kind.deadZone);
  const bool verticalOpen = !kind.verticalWaits || gs.stageFrame > 600;
  // With zone = ToFixed(8), a gap of ToFixed(8) or more gives +1, ToFixed(-8) or less gives -1,
  // and anything between holds still.
  auto toward = [zone](int32_t gap) { return gap >= zone ? 1 : gap <= -zone ? -1 : 0; };
  switch (e->angle) {
    case kHeadingDown: return verticalOpen ? toward(tank.y - e->y) : 0;
    case kHeadingRight: return toward(tank.x - e->x);
    case kHeadingLeft: return -toward(tank.x - e->x);
    // Heading up moves only for kinds with verticalWaits set, and only once stageFrame passes 600;
    // other kinds facing up never move.
    case kHeadingUp: return kind.verticalWaits && verticalOpen ? -toward(tank.y - e->y) : 0;
    default: return 0;
  }
}

}  // namespace

void TrackAxis(const EnemyController& c, CharaNode* e, const AxisKind& kind) {
  kind.speedRule(e);
  const int32_t x0 = e->x, y0 = e->y;
  const int32_t d = Direction(c, e, kind);
  const int32_t h = NormalizeAngle(e->angle);  // never read past the tables
  e->vx = CosTable[h] * e->speed * d;
  e->vy = SinTable[h] * e->speed * d;
  e->x += e->vx;
  e->y += e->vy;
  if (EndOfMoveBlocked(c, e, EnemyHitsTerrain(c, e, kind.terrainScale), x0, y0)) {
    e->x = x0;
    e->y = y0;
  }
  // Wraps before 65535 so modulo tests on timer keep a steady cycle.
  e->timer = (e->timer + 1) % 65535;
}
