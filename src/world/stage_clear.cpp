#include "world/stage_clear.h"

#include "world/actor_lists.h"
#include "world/game_state.h"

namespace {

void PayStageBonus() {
  const int32_t multiplier = StageBonusMultiplier();
  const int32_t bonus = StageBonusEnergyPart() * multiplier;
  AddScore(bonus);
  gs.rank += 2 * ((bonus - 11666 * multiplier) / 10000);
  if (gs.rank < 0) gs.rank = 0;
}

}  // namespace

int32_t StageBonusEnergyPart() { return gs.energy + 5000 * player.rec.lives(); }
int32_t StageBonusMultiplier() { return gs.difficulty + gs.stage + 10; }

void AdvanceStageClear() {
  if (gs.clearCounter > kClearBonusAt) {
    if (gs.clearCounter == kClearBonusAt + 1) PayStageBonus();
    gs.clearCounter += 1;
    return;
  }
  gs.enemyCount = 0;
  for (const CharaNode* e = enemyList.head; e; e = e->next)
    if (e->state != 0 && e->state != 4) gs.enemyCount += 1;  // a wreck keeps no stage from clearing
  if (gs.enemyCount == 0 && gs.deathTimer == 0) gs.clearCounter += 1;
}
