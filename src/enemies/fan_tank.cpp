// Kind 2: crawls, creeps, then charges; fires fans of fourteen bullets in
// short windows.
#include "actors/fixed_math.h"
#include "enemies/enemy_common.h"
#include "enemies/enemy_kinds.h"
#include "enemies/steering.h"

namespace {

// Steers at 4 turning at most 8 a frame, flees when the player is nearer than 120 pixels, and
// charges at 16.
int32_t Chase(CharaNode* e, const SteerFrame& f) { return CrawlCreepCharge(e, f, 4, 8, 120, 16); }
void TurnAwaySpeed(CharaNode* e) { e->speed = 16; }

// Detour step 10, terrain scale 1, steers `angle`, no hit or blocked hook.
const SteerKind kFanTank = {10, 1, false, Chase, TurnAwaySpeed, nullptr, nullptr};

// Seven directions 64 apart, each split into a pair that opens by 8k.
void Fan(const EnemyController& c, const CharaNode* e, int32_t k) {
  struct Ray {
    int32_t offset, sign, speed;
  };
  const Ray rays[14] = {{192, -1, 20}, {192, 1, 20},   {128, -1, 25}, {128, 1, 25},  {64, -1, 30},
                        {64, 1, 30},   {0, 1, 30},     {0, -1, 30},   {-64, 1, 30},  {-64, -1, 30},
                        {-128, 1, 25}, {-128, -1, 25}, {-192, 1, 20}, {-192, -1, 20}};
  const int32_t h = e->angle;
  for (const Ray& r : rays) {
    // Worked: k = 2, offset 64, sign -1 gives h + 64 - 16, so each pair spreads 32 apart.
    const int32_t direction = NormalizeAngle(h + r.offset + r.sign * 8 * k);
    FireAlong(c, e, 0, 17, h, r.speed - 2 * k, 0, direction);
  }
}

}  // namespace

void UpdateFanTank(const EnemyController& c, CharaNode* e) {
  if (e->state == kStateNew) SetUpEnemy(e, {600, 32, 20});
  if (e->state == kStateActive && EnemyActive(e)) {
    const int32_t aim = SteerEnemy(c, e, kFanTank);
    const int32_t window = e->timer % ScaleInterval(160);
    // Outside frames 21 to 39 of each window the count resets, so every window starts with the
    // narrowest fan.
    if (window < 21 || window > 39) {
      e->fansFired() = 0;
    } else if (Aimed(aim, e->angle) && e->timer % 8 == 2) {
      // At most ten fans a window, each wider and slower: k = 9 opens pairs by 72 and takes 18 off
      // the speed.
      if (e->fansFired() < 10) Fan(c, e, e->fansFired());
      e->fansFired() += 1;
    }
  }
  if (e->state == kStateDying) EnemyDying(c, e, DeathShape::Ordinary);
}
