#include "actors/fixed_math.h"
#include "assets/shot_catalogue.h"
#include "enemies/controllers.h"
#include "enemies/passes.h"

namespace {

// A particle lives through its picture run once.
int32_t RunFrames(int32_t type) { return type >= 0 && type < 4 ? kExplosionRuns[type].frames : 6; }

// A waiting particle counts down its delay; true once it flies, this step.
bool Wakes(CharaNode* p) {
  if (p->state != kStateNew) return false;
  if (--p->delay >= 0) return false;
  p->state = kStateActive;
  return true;
}

// The step of a flying particle: over a million a run, so the work that only
// a new picture can change waits for it.
void Fly(CharaNode* p) {
  if (++p->age > 256) p->age = 256;
  // Speed changes only with the picture, which leaves animTick 0; on the
  // first step the spawner's velocity is already this.
  if (p->animTick == 0) {
    p->vx = p->speed * CosTable[p->angle];
    p->vy = p->speed * SinTable[p->angle];
  }
  p->x += p->vx;
  p->y += p->vy;
  if (++p->animTick <= 4) return;
  p->animTick = 0;
  const int32_t frames = RunFrames(p->type);
  // frame and cycles climb together from 0, so frame stays below frames and
  // wraps without a division.
  p->frame = p->frame + 1 == frames ? 0 : p->frame + 1;
  p->cycles += 1;
  if (p->speed > 2) p->speed -= 1;
  // Gone on the step that would show its first frame again.
  if (p->cycles > frames - 1) p->state = kStateDead;
}

}  // namespace

void UpdateExplosions() {
  explosionController.effects->UpdatePass([](CharaNode* p) {
    if (p->state == kStateActive || Wakes(p)) Fly(p);
  });
}
