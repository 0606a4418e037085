#include "enemies/passes.h"
#include "enemies/turret_kinds.h"

namespace {

const TurretUpdate kKinds[kTurretKinds + 1] = {
    nullptr,          UpdatePairGun,   UpdateTripleGun,  UpdateSweeperLeft, UpdateSweeperRight,
    UpdateRingGun,    UpdateSingleGun, UpdateSweepTwin,  UpdateBurstTwin,   UpdateGrenadeLauncher,
    UpdateCannonBank, UpdateFanGun,    UpdateCarrierGun,
};

}  // namespace

void UpdateTurrets() {
  const TurretController& c = turretController;
  c.turrets->UpdatePass([&c](CharaNode* t) {
    if (t->type >= 1 && t->type <= kTurretKinds) kKinds[t->type](c, t);
    // A turret goes with its parent, before the parent's record can be freed.
    if (t->parent->state == kStateDead || t->parent->state == kStateDying) t->state = kStateDead;
  });
}
