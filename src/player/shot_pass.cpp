#include <vector>

#include "actors/blast.h"
#include "actors/fixed_math.h"
#include "actors/lob.h"
#include "platform/platform.h"
#include "player/hits.h"
#include "player/player.h"
#include "player/shot_table.h"
#include "player/tank_weapons.h"
#include "world/actor_lists.h"
#include "world/game_state.h"
#include "world/terrain.h"

void AnimateShot(int i, int32_t period) {
  shots.animTick[i] += 1;
  if (shots.animTick[i] > period) {
    shots.frame[i] += 1;
    shots.animTick[i] = 0;
  }
}

namespace {

bool OutsideBorder(int32_t x, int32_t y) {
  const int32_t sx = ToScreenX(x), sy = ToScreenY(y);
  return sx < -0x8000 || sx > 0x80000 || sy < -0x8000 || sy > 0x80000;
}

bool InTallBlock(int32_t x, int32_t y) { return terrain.Blocks(x, y, 0, 0, kTallBlock); }

// The enemies a projectile may hit this pass, in list order, found on the
// first test of the pass. Nothing in the pass moves an enemy or makes one
// active, so each is turned into whole pixels once a frame, not once for
// every shot; a hit can leave one dying, so the state is still read from its
// record.
class Targets {
 public:
  void Forget() { found_ = false; }
  // Every active enemy a projectile at (px, py), Fixed10, touches, in list
  // order, until `hit` says to stop.
  template <class Hit>
  void EachHit(int32_t px, int32_t py, int32_t reachW, int32_t boxReach, Hit hit) {
    if (!found_) Find();
    const int32_t sx = ToPixels(px), sy = ToPixels(py);
    for (const Target& t : list_)
      if (TouchesAt(t.at, sx, sy, reachW, boxReach) && t.enemy->state == kStateActive &&
          !hit(t.enemy))
        return;
  }
  // The first of them, or null.
  CharaNode* FirstHit(int32_t px, int32_t py, int32_t reachW, int32_t boxReach) {
    CharaNode* first = nullptr;
    EachHit(px, py, reachW, boxReach, [&first](CharaNode* e) {
      first = e;
      return false;
    });
    return first;
  }

 private:
  struct Target {
    HitTarget at;
    CharaNode* enemy;
  };
  void Find() {
    list_.clear();
    for (CharaNode* e = enemyList.head; e; e = e->next)
      if (e->state == kStateActive) list_.push_back({TargetOf(e), e});
    found_ = true;
  }
  std::vector<Target> list_;  // kept from frame to frame for its room
  bool found_ = false;
};

Targets targets;

void UpdateGunShot(int i) {
  if (shots.state[i] == kShotFlying) {
    shots.animTick[i] = 0;
    shots.frame[i] = 1;
    shots.x[i] += shots.vx[i];
    shots.y[i] += shots.vy[i];
    if (OutsideBorder(shots.x[i], shots.y[i])) shots.state[i] = kShotFree;
    if (InTallBlock(shots.x[i], shots.y[i])) shots.state[i] = kShotFree;
    // Enemies are tested whatever the border and walls decided this frame.
    if (CharaNode* e = targets.FirstHit(shots.x[i], shots.y[i], shots.hitW[i], shots.hitW[i])) {
      shots.state[i] = kShotBlast;
      shots.animTick[i] = 0;
      shots.frame[i] = 5;
      ApplyHit(e, shots.x[i], shots.y[i], shots.damage[i]);
    }
  }
  if (shots.state[i] == kShotBlast) {
    AnimateShot(i, 4);
    if (shots.frame[i] > 7) {
      shots.state[i] = kShotFree;
      shots.animTick[i] = 0;
      shots.frame[i] = 0;
    }
  }
}

void FlyBomb(int b) {
  shots.animTick[b] = 0;
  shots.frame[b] = 1;
  const int32_t u = shots.speed16[b] / 16;
  shots.vx[b] = CosTable[shots.angle[b]] * u;
  shots.vy[b] = SinTable[shots.angle[b]] * u;
  shots.x[b] += shots.vx[b];
  shots.y[b] += shots.vy[b];
  const int32_t squares = shots.vx[b] * shots.vx[b] + shots.vy[b] * shots.vy[b];
  shots.flown[b] += RootOf(squares);
  if (shots.speed16[b] <= 0) {
    shots.state[b] = kShotBlast;
    shots.timer[b] = 0;
    shots.range[b] = kBlastFirstStep;
    PlaySound(gs.sndGure, 1, 1);
  } else if (shots.range[b] / 3 <= ToPixels(shots.flown[b]) && shots.timer[b] % 2 == 0) {
    shots.speed16[b] -= shots.brake[b];
  }
  shots.timer[b] = (shots.timer[b] + 1) % 255;
  shots.frame[b] = LobFrame(ToPixels(shots.flown[b]), shots.range[b], shots.frame[b]);
}

void Blast(int b) {
  shots.timer[b] = (shots.timer[b] + 1) % 255;
  shots.frame[b] = 0;
  if (shots.timer[b] > kBombBlastFrames)
    shots.state[b] = 0;
  else if (shots.timer[b] > 75)
    shots.frame[b] = 3;
  else if (shots.timer[b] > 70)
    shots.frame[b] = 2;
  else if (shots.timer[b] > 65)
    shots.frame[b] = 1;
  if (++shots.range[b] > kBlastLastStep) shots.range[b] = kBlastLastStep;
  shots.hitW[b] = shots.hitH[b] = BlastRadius(shots.range[b]);
  if (shots.timer[b] % 2 != 0) return;
  const int32_t reach = shots.hitW[b], boxReach = shots.hitW[b] * 6 / 10;
  targets.EachHit(shots.x[b], shots.y[b], reach, boxReach, [b](CharaNode* e) {
    ApplyHit(e, shots.x[b], shots.y[b], shots.damage[b]);
    return true;
  });
}

}  // namespace

void UpdateShots() {
  targets.Forget();
  for (int i = 0; i < 8; i++) UpdateGunShot(i);
  if (shots.state[kBombEntry] == kShotFlying) FlyBomb(kBombEntry);
  if (shots.state[kBombEntry] == kShotBlast) Blast(kBombEntry);
}
