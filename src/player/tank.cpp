/*
 * Steers, moves and arms the player's tank once a frame from the pad bits stored in gs. UpdateTank
 * turns the hull and turret toward the pad's heading, drives the tank with DriveStep against
 * terrain and solid enemies, puts the camera on it, and then runs the weapons. Weapons counts down
 * the two gun cooldowns and fills free entries of the shared shot table for the guns. It also
 * builds the bomb's charge while the special key is held and launches the bomb on release. The
 * shot pass later moves those entries, so each one must have its state, position and velocity set
 * when it is fired.
 */
#include "actors/fixed_math.h"
#include "platform/platform.h"
#include "player/player.h"
#include "player/shot_table.h"
#include "player/tank_drive.h"
#include "player/tank_weapons.h"
#include "world/actor_lists.h"
#include "world/game_state.h"
#include "world/terrain.h"

namespace {

// The tank's centre must stay kTankClearance (16 px) from walls on both axes.
bool TerrainBlocks(int32_t x, int32_t y) {
  return terrain.Blocks(x, y, kTankClearance, kTankClearance, 0);
}

bool EnemyBlocks(int32_t x, int32_t y, int32_t tankHitW) {
  // BodyStopsTank works in whole pixels, so the tank's position is converted once per call rather
  // than once per enemy.
  const int32_t px = ToPixels(x), py = ToPixels(y);
  for (const CharaNode* e = enemyList.head; e; e = e->next) {
    // Dead enemies are skipped, except the wreck of the boss kind, which stays solid.
    if (!SolidToTank(e->state, e->type)) continue;
    // The first enemy that stops the tank ends the scan.
    if (BodyStopsTank(px, py, tankHitW, ToPixels(e->x), ToPixels(e->y), e->hitW, e->hitH))
      return true;
  }
  return false;
}

// The velocity comes from the pad direction, not from the hull's heading. It is stored on the tank
// even when the step is refused.
void Move(CharaNode& tank, bool special) {
  const DriveVelocity v = VelocityOf({tank.dirX, tank.dirY}, special);
  tank.vx = v.vx;
  tank.vy = v.vy;
  // The blocker is tested at the end point after clamping to the world's edge. Terrain is tested
  // first, so the enemy list is only scanned when the terrain is clear.
  DriveStep(tank.x, tank.y, v, gs.worldWidth, gs.worldHeight, [&tank](int32_t x, int32_t y) {
    return TerrainBlocks(x, y) || EnemyBlocks(x, y, tank.hitW);
  });
}

// Lowest free entry in the inclusive range first..last, or -1 when every entry is busy.
int LowestFree(int first, int last) {
  for (int i = first; i <= last; i++)
    if (shots.state[i] == kShotFree) return i;
  return -1;
}

// The shot starts kGunForward px ahead of the tank and `side` px across the turret's line. Its
// velocity is the trig table entry times 64 per frame, and it keeps that speed until the shot pass
// frees it.
void FireGun(const CharaNode& tank, int i, int32_t side, int32_t aim, int32_t sound) {
  shots.state[i] = kShotFlying;
  shots.damage[i] = 40;
  PlaySound(sound, 1, 1);
  shots.type[i] = 0;
  shots.angle[i] = aim;
  shots.x[i] = OffsetX(tank.x, side, kGunForward, aim);
  shots.y[i] = OffsetY(tank.y, side, kGunForward, aim);
  shots.vx[i] = CosTable[aim] * 64;
  shots.vy[i] = SinTable[aim] * 64;
  shots.hitW[i] = shots.hitH[i] = kGunShotSize;
}

// The charge sets everything: speed16 = (charge / 3) * 16 and brake = charge / 3. For example, a
// charge of 120 gives speed16 640 and brake 40. FlyBomb then needs 16 braking steps to reach zero
// and burst. Those steps fall on even timer frames once the bomb has flown range / 3 = 40 px.
void LaunchBomb(CharaNode& tank, int32_t charge) {
  const int b = kBombEntry;
  const int32_t aim = tank.aimAngle();
  shots.state[b] = kShotFlying;
  // The timer starts at 1, so FlyBomb's even-timer braking test fails on the first flight frame.
  shots.timer[b] = 1;
  shots.damage[b] = 40;
  PlaySound(gs.sndJikitama, 1, 1);
  shots.type[b] = 0;
  shots.range[b] = charge;
  shots.flown[b] = 0;
  shots.speed16[b] = (charge / 3) * 16;
  shots.brake[b] = charge / 3;
  shots.angle[b] = aim;
  shots.x[b] = OffsetX(tank.x, 0, kBombAhead, aim);
  shots.y[b] = OffsetY(tank.y, 0, kBombAhead, aim);
  shots.vx[b] = CosTable[aim] * (shots.speed16[b] / 16);
  shots.vy[b] = SinTable[aim] * (shots.speed16[b] / 16);
  // This size only lasts until Blast replaces it each frame with BlastRadius of the growing range.
  shots.hitW[b] = shots.hitH[b] = 45;
  shots.frame[b] = 0;
}

// The launch check runs before the cooldowns and guns, so a bomb thrown this frame already blocks
// gun fire below.
void Weapons(CharaNode& tank, bool fire, bool special) {
  const int32_t aim = NormalizeAngle(tank.turretAngle());
  const bool bombIdle = shots.state[kBombEntry] == kShotFree;
  // This runs on every frame the special key is up and the bomb slot is free. A charge above
  // kLaunchCharge throws the bomb, and the charge drops back to rest either way.
  if (!special && bombIdle) {
    if (tank.charge() > kLaunchCharge) LaunchBomb(tank, tank.charge());
    tank.charge() = kRestCharge;
  }
  // Cooldowns tick every frame, fired or not, and stop at 0.
  if (--gs.gunCooldown < 0) gs.gunCooldown = 0;
  if (--gs.gun2Cooldown < 0) gs.gun2Cooldown = 0;

  // The guns fall silent only while the bomb is in flight, not in its blast.
  if (fire && !special && shots.state[kBombEntry] != kShotFlying) {
    // With kGunCooldown 8, a gun fires on frame n, counts 8 down to 0 by frame n + 8, and fires
    // again then. Each gun also needs a free entry among its own four.
    const int first = LowestFree(0, 3);
    if (gs.gunCooldown <= 0 && first >= 0) {
      // The main gun fires from the left of the turret's line and the second gun from the right,
      // each with its own sound.
      FireGun(tank, first, -kGunSide, aim, gs.sndShot);
      gs.gunCooldown = kGunCooldown;
    }
    const int second = LowestFree(4, 7);
    if (gs.gun2Cooldown <= 0 && second >= 0) {
      FireGun(tank, second, kGunSide, aim, gs.sndJikitama);
      gs.gun2Cooldown = kGunCooldown;
    }
  } else if (special && shots.state[kBombEntry] == 0) {
    tank.charge() += kChargeStep;
    if (tank.charge() > kFullCharge) tank.charge() = kFullCharge;
    // The reticle sits charge + 32 px ahead along the aim, which is where DrawBomb shows it.
    tank.reticleX() = OffsetX(tank.x, 0, tank.charge() + kBombAhead, aim);
    tank.reticleY() = OffsetY(tank.y, 0, tank.charge() + kBombAhead, aim);
    // LaunchBomb reads this latched angle on release.
    tank.aimAngle() = aim;
  }
}

}  // namespace

void UpdateTank() {
  CharaNode& tank = player.rec;
  const int32_t pad = gs.padBits;
  const bool fire = pad & kPadFire, special = pad & kPadSpecial;

  // The pad direction is stored on the tank because Move reads dirX and dirY from it.
  const PadDirection d = DirectionOfPad(pad);
  tank.dirX = d.x;
  tank.dirY = d.y;

  const int32_t target = HeadingOfDirection(d);
  // A heading of -1 means no arrow is held, so the hull keeps its angle.
  const int32_t hullTarget = target < 0 ? tank.hullAngle() : target;
  // Headings run 1024 units to a turn. At 64 units a frame, a quarter turn of 256 takes 4 frames.
  tank.hullAngle() = NormalizeAngle(tank.hullAngle() + TurnStep(hullTarget, tank.hullAngle()));
  // tank.angle is what DrawTank uses for the hull.
  tank.angle = tank.hullAngle();
  // The turret only follows the pad while neither fire nor special is held, so firing or charging
  // keeps its aim fixed.
  if (!fire && !special) {
    const int32_t turretTarget = target < 0 ? tank.turretAngle() : target;
    tank.turretAngle() =
        NormalizeAngle(tank.turretAngle() + TurnStep(turretTarget, tank.turretAngle()));
  }

  // The tank moves in the pad's direction straight away, even while the hull is still turning
  // toward it.
  Move(tank, special);
  // The camera is set after the move so the tank stays at the field's centre this frame.
  gs.cameraX = tank.x - kCameraToTank;
  gs.cameraY = tank.y - kCameraToTank;
  // Weapons runs last so shots and the reticle leave from the tank's new position.
  Weapons(tank, fire, special);
}
