/*
 * Updates pick-up items: a new item cycles its first 16 frames until the tank touches it, then
 * plays frames 16 to 24 once and dies, paying 1000 energy capped at kFullEnergy.
 */
#include "enemies/controllers.h"
#include "enemies/passes.h"
#include "platform/platform.h"
#include "world/fixed10.h"
#include "world/game_state.h"

namespace {

bool Touches(const CharaNode& tank, const CharaNode* item) {
  const int32_t dx = item->x - tank.x, dy = item->y - tank.y;
  // Box overlap of centres: the summed half-sizes are in pixels, so ToFixed brings them to the
  // positions' units.
  return (dx < 0 ? -dx : dx) < ToFixed(tank.hitW + item->hitW) &&
         (dy < 0 ? -dy : dy) < ToFixed(tank.hitH + item->hitH);
}

}  // namespace

void UpdateItems() {
  const ItemController& c = itemController;
  c.items->UpdatePass([&c](CharaNode* item) {
    if (item->state == kStateNew) {
      cChara::Animate(item, 4);
      if (item->frame > 15) {
        item->animTick = 0;
        item->frame = 0;
      }
      if (Touches(c.player->rec, item)) {
        // Dying at once, so the touch test, run only for new items, pays a single time.
        item->state = kStateDying;
        item->animTick = 0;
        item->frame = 16;
        PlaySound(gs.sndTekitama, 1, 1);
        gs.energy += 1000;
        if (gs.energy > kFullEnergy) gs.energy = kFullEnergy;
      }
    }
    if (item->state == kStateDying) {
      cChara::Animate(item, 4);
      if (item->frame > 24) item->state = kStateDead;
    }
  });
}
