#include "actors/fixed_math.h"
#include "assets/shot_catalogue.h"
#include "enemies/controllers.h"
#include "enemies/passes.h"

void UpdateExplosions() {
  explosionController.effects->UpdatePass([](CharaNode* p) {
    if (p->state == kStateNew) {
      p->delay -= 1;
      if (p->delay < 0) p->state = kStateActive;
    }
    if (p->state != kStateActive) return;
    if (++p->age > 256) p->age = 256;
    p->vx = p->speed * CosTable[p->angle];
    p->vy = p->speed * SinTable[p->angle];
    p->x += p->vx;
    p->y += p->vy;
    // A particle lives through its picture run once.
    const int32_t frames = p->type >= 0 && p->type < 4 ? kExplosionRuns[p->type].frames : 6;
    if (++p->animTick > 4) {
      p->animTick = 0;
      p->frame = (p->frame + 1) % frames;
      p->cycles += 1;
      if (p->speed > 2) p->speed -= 1;
    }
    // Gone on the step that would show its first frame again.
    if (p->cycles > frames - 1) p->state = kStateDead;
  });
}
