#include "world/stage_clear.h"

#include "world/actor_lists.h"
#include "world/game_state.h"

namespace {

// The bonus moves the rank by 2 for every this many points it lies above or
// below par, the par being so many points for each unit of the multiplier.
constexpr int32_t kBonusPerRankStep = 10000;
constexpr int32_t kParBonusPerMultiplier = 11666;

void PayStageBonus() {
  const int32_t multiplier = StageBonusMultiplier();
  const int32_t bonus = StageBonusEnergyPart() * multiplier;
  AddScore(bonus);
  gs.rank += 2 * ((bonus - kParBonusPerMultiplier * multiplier) / kBonusPerRankStep);
  if (gs.rank < 0) gs.rank = 0;
}

}  // namespace

// Every tank left counts as a full gauge.
int32_t StageBonusEnergyPart() { return gs.energy + kFullEnergy * player.rec.lives(); }
int32_t StageBonusMultiplier() { return gs.difficulty + gs.stage + 10; }

void AdvanceStageClear() {
  if (gs.clearCounter > kClearPlayFrames) {
    if (gs.clearCounter == kClearBonusFrame) PayStageBonus();
    gs.clearCounter += 1;
    return;
  }
  gs.enemyCount = 0;
  // A wreck keeps no stage from clearing.
  for (const CharaNode* e = enemyList.head; e; e = e->next)
    if (e->state != kStateDead && e->state != kStateWreck) gs.enemyCount += 1;
  if (gs.enemyCount == 0 && gs.deathTimer == 0) gs.clearCounter += 1;
}
