#include "actors/fixed_math.h"
#include "world/actor_lists.h"
#include "platform/platform.h"
#include "player/player.h"
#include "player/shot_table.h"
#include "world/game_state.h"
#include "world/terrain.h"

namespace {

constexpr int32_t kTurnStep = 64;

// Target heading for (dirX + 1, dirY + 1); -1 where nothing is pressed.
const int32_t kTargets[3][3] = {{640, 512, 384}, {768, -1, 256}, {896, 0, 128}};

int32_t TurnStep(int32_t target, int32_t current) {
  const int32_t d = target - current;
  if ((d > 0 && d < 512) || d < -512) return kTurnStep;
  if (d >= 512 || (d >= -512 && d < 0)) return -kTurnStep;
  return 0;
}

bool TerrainBlocks(int32_t x, int32_t y) {
  return terrain.Blocks(x, y, kTankClearance, kTankClearance, 0);
}

bool EnemyBlocks(int32_t x, int32_t y, int32_t tankHitW) {
  const int32_t px = x / 1024, py = y / 1024;
  for (const CharaNode* e = enemyList.head; e; e = e->next) {
    // The last boss's wreck stays solid; other dying enemies do not.
    const bool solid = e->state == kStateNew || e->state == kStateActive ||
                       (e->state >= kStateDying && e->type == 16);
    if (!solid) continue;
    const int32_t ex = e->x / 1024, ey = e->y / 1024;
    const bool blocked = e->hitW == e->hitH
                             ? InCircle(px, py, ex, ey, e->hitW + 2 * tankHitW)
                             : InBox(px, py, ex, ey, e->hitW + tankHitW, e->hitH + tankHitW);
    if (blocked) return true;
  }
  return false;
}

void Move(CharaNode& tank, bool special) {
  const int32_t base = special ? 1600 : 3200;
  const int32_t divisor = tank.dirX != 0 && tank.dirY != 0 ? 141 : 100;
  tank.vx = tank.dirX * base * 100 / divisor;
  tank.vy = tank.dirY * base * 100 / divisor;

  // Each axis is held back at the world edge on its own.
  const int32_t nx = tank.x + tank.vx, ny = tank.y + tank.vy;
  const int32_t right = gs.worldWidth * 1024 - kTankClearance;
  const int32_t bottom = gs.worldHeight * 1024 - kTankClearance;
  const int32_t cx = kTankClearance < nx && nx < right ? nx : tank.x;
  const int32_t cy = kTankClearance < ny && ny < bottom ? ny : tank.y;
  // No sliding: a blocked move moves on neither axis.
  if (TerrainBlocks(cx, cy) || EnemyBlocks(cx, cy, tank.hitW)) return;
  tank.x = cx;
  tank.y = cy;
}

int LowestFree(int first, int last) {
  for (int i = first; i <= last; i++)
    if (shots.state[i] == kShotFree) return i;
  return -1;
}

void FireGun(const CharaNode& tank, int i, int32_t side, int32_t aim, int32_t sound) {
  shots.state[i] = kShotFlying;
  shots.damage[i] = 40;
  PlaySound(sound, 1, 1);
  shots.type[i] = 0;
  shots.angle[i] = aim;
  shots.x[i] = OffsetX(tank.x, side, 15, aim);
  shots.y[i] = OffsetY(tank.y, side, 15, aim);
  shots.vx[i] = CosTable[aim] * 64;
  shots.vy[i] = SinTable[aim] * 64;
  shots.hitW[i] = shots.hitH[i] = 4;
}

void LaunchBomb(CharaNode& tank, int32_t charge) {
  const int b = kBombEntry;
  const int32_t aim = tank.aimAngle();
  shots.state[b] = kShotFlying;
  shots.timer[b] = 1;
  shots.damage[b] = 40;
  PlaySound(gs.sndJikitama, 1, 1);
  shots.type[b] = 0;
  shots.range[b] = charge;
  shots.flown[b] = 0;
  shots.speed16[b] = (charge / 3) * 16;
  shots.brake[b] = charge / 3;
  shots.angle[b] = aim;
  shots.x[b] = OffsetX(tank.x, 0, 32, aim);
  shots.y[b] = OffsetY(tank.y, 0, 32, aim);
  shots.vx[b] = CosTable[aim] * (shots.speed16[b] / 16);
  shots.vy[b] = SinTable[aim] * (shots.speed16[b] / 16);
  shots.hitW[b] = shots.hitH[b] = 45;
  shots.frame[b] = 0;
}

void Weapons(CharaNode& tank, bool fire, bool special) {
  const int32_t aim = NormalizeAngle(tank.turretAngle());
  const bool bombIdle = shots.state[kBombEntry] == kShotFree;
  if (!special && bombIdle) {
    if (tank.charge() > kChargeToThrow) LaunchBomb(tank, tank.charge());
    tank.charge() = kChargeRest;
  }
  if (--gs.gunCooldown < 0) gs.gunCooldown = 0;
  if (--gs.gun2Cooldown < 0) gs.gun2Cooldown = 0;

  // The guns fall silent only while the bomb is in flight, not in its blast.
  if (fire && !special && shots.state[kBombEntry] != kShotFlying) {
    const int first = LowestFree(0, 3);
    if (gs.gunCooldown <= 0 && first >= 0) {
      FireGun(tank, first, -8, aim, gs.sndShot);
      gs.gunCooldown = 8;
    }
    const int second = LowestFree(4, 7);
    if (gs.gun2Cooldown <= 0 && second >= 0) {
      FireGun(tank, second, 8, aim, gs.sndJikitama);
      gs.gun2Cooldown = 8;
    }
  } else if (special && shots.state[kBombEntry] == kShotFree) {
    tank.charge() += 2;
    if (tank.charge() > kChargeFull) tank.charge() = kChargeFull;
    tank.reticleX() = OffsetX(tank.x, 0, tank.charge() + 32, aim);
    tank.reticleY() = OffsetY(tank.y, 0, tank.charge() + 32, aim);
    tank.aimAngle() = aim;
  }
}

}  // namespace

void UpdateTank() {
  CharaNode& tank = player.rec;
  const int32_t pad = gs.padBits;
  const bool fire = pad & kPadFire, special = pad & kPadSpecial;

  tank.dirX = tank.dirY = 0;
  if (pad & kPadDown) tank.dirY = 1;
  if (pad & kPadLeft) tank.dirX = -1;
  if (pad & kPadRight) tank.dirX = 1;
  if (pad & kPadUp) tank.dirY = -1;

  const int32_t target = kTargets[tank.dirX + 1][tank.dirY + 1];
  const int32_t hullTarget = target < 0 ? tank.hullAngle() : target;
  tank.hullAngle() = NormalizeAngle(tank.hullAngle() + TurnStep(hullTarget, tank.hullAngle()));
  tank.angle = tank.hullAngle();
  if (!fire && !special) {
    const int32_t turretTarget = target < 0 ? tank.turretAngle() : target;
    tank.turretAngle() =
        NormalizeAngle(tank.turretAngle() + TurnStep(turretTarget, tank.turretAngle()));
  }

  Move(tank, special);
  gs.cameraX = tank.x - 0x3C000;
  gs.cameraY = tank.y - 0x3C000;
  Weapons(tank, fire, special);
}
