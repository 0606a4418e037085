/*
 * Moves every enemy bullet each frame and kills those that hit the tank, the terrain or leave the
 * view. UpdateBullets computes the tank's pixel spot once. For each bullet of a known type it runs
 * UpdateBullet, which handles the delay countdown, animation, per-type motion and type 6's
 * spawning. Only bullets still active afterwards are tested against the tank, terrain and view
 * bounds.
 */
#include "actors/fixed_math.h"
#include "actors/spawners.h"
#include "enemies/bullet_radius.h"
#include "enemies/controllers.h"
#include "enemies/passes.h"
#include "enemies/player_hit.h"
#include "platform/platform.h"
#include "world/game_state.h"
#include "world/terrain.h"

namespace {

void Accelerate(CharaNode* b) {
  // Types 0 and 6 start at speedNow 0 and gain 1 a frame; at speed 20 they reach full step after
  // 20 frames.
  if (b->speedNow() < b->speed) b->speedNow() += 1;
  b->vx = b->speedNow() * CosTable[b->angle];
  b->vy = b->speedNow() * SinTable[b->angle];
}

void UpdateBullet(const BulletController& c, CharaNode* b) {
  const CharaNode& tank = c.player->rec;
  if (b->state == kStateNew) {
    // With delay 0 a bullet goes active on its first update, since -1 < 0, and plays its sound
    // then.
    b->delay -= 1;
    if (b->delay < 0) {
      b->state = kStateActive;
      PlaySound(gs.sndTekitama, 1, 1);
    }
    b->hitW = b->hitH = kBulletRadius[b->type];
    if (b->type == 0 || b->type == 6) b->speedNow() = 0;
    if (b->type == 6) b->timer = 0;
  }
  if (b->state == kStateActive) {
    cChara::Animate(b, 4);
    // Frames 1..4 loop while flying; frame 0 is kept for the waiting picture.
    if (b->frame > 4) {
      b->animTick = 0;
      b->frame = 1;
    }
    if (b->type == 0 || b->type == 6) {
      Accelerate(b);
    } else if (b->type == 4) {
      // Homing only for its first 99 flying frames; after them its heading,
      // and so its step, stay as they are.
      b->timer = (b->timer + 1) % 65535;
      if (b->timer < 100) {
        b->angle = TurnToward(AngleTo(b->x, b->y, tank.x, tank.y), b->angle, 3);
        b->vx = b->speed * CosTable[b->angle];
        b->vy = b->speed * SinTable[b->angle];
      }
    }
    b->x += b->vx;
    b->y += b->vy;
  }
  // Type 6's timer is reset each waiting frame, so counting begins when it goes active. It fires
  // speed-20 aimed type-0 bullets when timer mod ScaleInterval(8) == 2, only while timer is under
  // 60.
  if (b->type == 6) {
    b->timer = (b->timer + 1) % 65535;
    if (b->timer % ScaleInterval(8) == 2 && b->timer < 60)
      SpawnBullet(c.bullets, b->x, b->y, 20, AngleTo(b->x, b->y, tank.x, tank.y), 0, 0);
  }
}

// The tank in whole pixels, as a bullet's hit test takes it.
struct TankSpot {
  int32_t x, y, hitW;
};

bool HitsTank(const TankSpot& tank, const CharaNode* b) {
  return InCircle(ToPixels(b->x), ToPixels(b->y), tank.x, tank.y, tank.hitW + b->hitW);
}

void StopAtTerrain(const BulletController& c, CharaNode* b) {
  // Type 5 meets terrain 6 pixels early and splits into 16 type-1 bullets, one every kFullTurn/16.
  const int32_t margin = b->type == 5 ? ToFixed(6) : 0;
  if (!c.terrain->Blocks(b->x, b->y, margin, margin, kTallBlock)) return;
  b->state = kStateDead;
  if (b->type == 5)
    for (int32_t a = 0; a < kFullTurn; a += kFullTurn / 16)
      SpawnBullet(c.bullets, b->x, b->y, 12, a, 1, 0);
}

bool OutOfView(const CharaNode* b) {
  const int32_t sx = ToScreenX(b->x), sy = ToScreenY(b->y);
  return sx < -0x20000 || sx > 0x98000 || sy < -0x20000 || sy > 0x98000;
}

}  // namespace

void UpdateBullets() {
  const BulletController& c = bulletController;
  // Nothing in the pass moves the tank: its spot is worked out once.
  const CharaNode& rec = c.player->rec;
  const TankSpot tank{ToPixels(rec.x), ToPixels(rec.y), rec.hitW};
  c.bullets->UpdatePass([&c, &tank](CharaNode* b) {
    // Types outside kBulletRadius are skipped entirely: not moved, tested or killed.
    if (b->type < 0 || b->type >= kBulletTypes) return;
    UpdateBullet(c, b);
    if (b->state != kStateActive) return;
    // While deathTimer is nonzero bullets pass the tank. The terrain test runs only when the tank
    // was not hit.
    if (gs.deathTimer == 0 && HitsTank(tank, b)) {
      DestroyTank(c.effects);
      b->state = kStateDead;
    } else {
      StopAtTerrain(c, b);
    }
    if (OutOfView(b)) b->state = kStateDead;
  });
}
