#include "actors/blast.h"
#include "actors/fixed_math.h"
#include "actors/lob.h"
#include "enemies/controllers.h"
#include "enemies/grenade_rules.h"
#include "enemies/passes.h"
#include "enemies/player_hit.h"
#include "platform/platform.h"
#include "world/game_state.h"

namespace {

// Waits out the launch delay, then measures the range and flies. The delay
// word becomes the braking step only once the grenade is away, or a delayed
// grenade would wait for ever.
void Launch(const GrenadeController& c, CharaNode* g) {
  g->delay -= 1;
  if (g->delay >= 0) return;
  g->state = kStateActive;
  PlaySound(gs.sndTekitama, 1, 1);
  // The range is measured at launch: a player who moves off is not followed.
  const CharaNode& tank = c.player->rec;
  int32_t range = Distance(ToPixels(g->x), ToPixels(g->y), ToPixels(tank.x), ToPixels(tank.y));
  if (range < kGrenadeShortest) range = kGrenadeShortest;
  if (range > kGrenadeLongest) range = kGrenadeLongest;
  g->range() = range;
  g->flown() = 0;
  g->speed32() = (range / 3) * 16;
  // Each braking step takes a 32nd of the launch speed off.
  g->brake() = g->speed32() / 32;
  g->vx = (g->speed32() / 32) * CosTable[g->angle];
  g->vy = (g->speed32() / 32) * SinTable[g->angle];
  g->frame = 0;
}

void Fly(CharaNode* g) {
  g->animTick = 0;
  g->frame = 1;
  const int32_t s = g->speed32() / 32;
  g->vx = s * CosTable[g->angle];
  g->vy = s * SinTable[g->angle];
  g->x += g->vx;
  g->y += g->vy;
  g->flown() += RootOf(g->vx * g->vx + g->vy * g->vy);
  if (g->speed32() <= 0) {
    g->type = 2;
    g->timer = 0;
    g->blastStep() = kBlastFirstStep;
    PlaySound(gs.sndGure, 1, 1);
  } else if (ToPixels(g->flown()) >= g->range() / 3 && g->timer % 2 == 0) {
    g->speed32() -= g->brake();
  }
  g->timer = (g->timer + 1) % 255;
  g->frame = LobFrame(ToPixels(g->flown()), g->range(), g->frame);
}

void Blast(CharaNode* g) {
  g->timer = (g->timer + 1) % 255;
  g->frame = 0;
  if (g->timer > kGrenadeBlastFrames)
    g->state = kStateDead;
  else if (g->timer > 45)
    g->frame = 3;
  else if (g->timer > 40)
    g->frame = 2;
  else if (g->timer > 35)
    g->frame = 1;
  if (g->timer % 2 == 0 && g->blastStep() < kBlastLastStep) g->blastStep() += 1;
  g->hitW = g->hitH = BlastRadius(g->blastStep());
}

}  // namespace

void UpdateGrenades() {
  const GrenadeController& c = grenadeController;
  c.grenades->UpdatePass([&c](CharaNode* g) {
    if (g->type == 1) {
      if (g->state == kStateNew) Launch(c, g);
      if (g->state == kStateActive) Fly(g);
    } else if (g->type == 2) {
      Blast(g);
    }
    if (g->type != 2 || gs.deathTimer != 0) return;
    const CharaNode& tank = c.player->rec;
    if (InCircle(ToPixels(g->x), ToPixels(g->y), ToPixels(tank.x), ToPixels(tank.y),
                 tank.hitW + g->hitW)) {
      DestroyTank(c.effects);
      g->state = kStateDead;
    }
  });
}
