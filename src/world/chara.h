// The actor record shared by every moving thing, and the list that owns it.
#pragma once
#include <cstddef>
#include <cstdint>

#include "world/linked_list.h"

// A node's life. Bullets, grenades and explosions wait as new and act while
// active; an item lies as new and plays its ring as dying once taken.
constexpr int32_t kStateDead = 0, kStateNew = 1, kStateActive = 2, kStateDying = 3, kStateWreck = 4;

struct CharaNode {
  CharaNode* prev;
  CharaNode* next;
  CharaNode* parent;  // turrets: the enemy carrying them
  int32_t x, y;       // Fixed10 world
  int32_t vx, vy;     // turrets: their mount (mountSide(), mountForward())
  int32_t dirX, dirY;
  int32_t hitW, hitH;
  int32_t layer;
  int32_t state;  // kStateDead .. kStateWreck
  int32_t stateCount;
  int32_t timer;
  int32_t hp;
  int32_t category;
  int32_t scoreValue;
  int32_t type;
  int32_t angle;
  int32_t animTick;
  int32_t frame;
  int32_t cycles;
  int32_t age;
  int32_t speed;
  int32_t delay;
  int32_t work1, work2, work3;

  // The words above keep the design's names, and the state hash reads them
  // so; what the general ones and a few others mean depends on the kind.
  // Read and write them by these names for that kind.

  // An enemy's set-up starts the three general words at 0 for every kind.
  void ClearKindWords() { work1 = work2 = work3 = 0; }

  // Records come from a pool (node_pool.h): a busy frame makes and frees
  // hundreds of them.
  static void* operator new(size_t size);
  static void operator delete(void* node) noexcept;

  // The player's tank.
  int32_t& lives() { return hp; }
  int32_t lives() const { return hp; }
  int32_t& turretAngle() { return category; }
  int32_t turretAngle() const { return category; }
  int32_t& hullAngle() { return type; }
  int32_t hullAngle() const { return type; }
  int32_t& aimAngle() { return age; }  // the bomb's heading while it charges
  int32_t aimAngle() const { return age; }
  int32_t& charge() { return work1; }
  int32_t charge() const { return work1; }
  int32_t& reticleX() { return work2; }
  int32_t reticleX() const { return work2; }
  int32_t& reticleY() { return work3; }
  int32_t reticleY() const { return work3; }

  // A chaser's steering (enemies/steering.h): the engine's mode and the turn
  // of its detour from terrain.
  int32_t& steerMode() { return work2; }
  int32_t steerMode() const { return work2; }
  int32_t& detourTurn() { return work1; }
  int32_t detourTurn() const { return work1; }
  // Kinds 1 and 9: 1 once the player has come near or they hit something.
  int32_t& engaged() { return work3; }
  int32_t engaged() const { return work3; }
  // Kind 13: the heading it drives along; `angle` is its guns'.
  int32_t& bodyAngle() { return work3; }
  int32_t bodyAngle() const { return work3; }
  // Kind 2: the fans fired in this firing window.
  int32_t& fansFired() { return work3; }
  int32_t fansFired() const { return work3; }

  // Kinds 15 and 16 on patrol: 1 forward along the heading, -1 back, 0 still.
  int32_t& patrolSign() { return work1; }
  int32_t patrolSign() const { return work1; }
  // Kind 15: the heading its spiral arms turn through.
  int32_t& spiralAngle() { return work2; }
  int32_t spiralAngle() const { return work2; }
  // Kind 4: 1 when the next cross is the diagonal one.
  int32_t& diagonalCross() { return work3; }
  int32_t diagonalCross() const { return work3; }
  // Kinds 5 and 14: the step of the hatch's open, fire and close sequence.
  int32_t& hatchStep() { return work3; }
  int32_t hatchStep() const { return work3; }

  // A turret: where it rides, whole pixels sideways and forward along its
  // parent's heading.
  int32_t& mountSide() { return vx; }
  int32_t mountSide() const { return vx; }
  int32_t& mountForward() { return vy; }
  int32_t mountForward() const { return vy; }
  // Swinging turrets (kinds 3, 4 and 7): the aim that turns toward the
  // player, the barrel's offset from it and how far that moves a frame.
  int32_t& swingAim() { return work3; }
  int32_t swingAim() const { return work3; }
  int32_t& swingOffset() { return work1; }
  int32_t swingOffset() const { return work1; }
  int32_t& swingStep() { return work2; }
  int32_t swingStep() const { return work2; }
  // Turret kind 8: the speed of the burst's next pair.
  int32_t& burstSpeed() { return work3; }
  int32_t burstSpeed() const { return work3; }
  // Turret kind 11: the angle between the shots of its fans.
  int32_t& fanSpread() { return work3; }
  int32_t fanSpread() const { return work3; }

  // Bullet types 0 and 6 speed up to `speed` from this.
  int32_t& speedNow() { return work1; }
  int32_t speedNow() const { return work1; }

  // A grenade in flight: the range it was launched for (whole pixels), the
  // distance flown (Fixed10), its speed in 32nds, and the braking step taken
  // off that speed, in the launch delay's word once it is away.
  int32_t& range() { return work1; }
  int32_t range() const { return work1; }
  int32_t& flown() { return work2; }
  int32_t flown() const { return work2; }
  int32_t& speed32() { return work3; }
  int32_t speed32() const { return work3; }
  int32_t& brake() { return delay; }
  int32_t brake() const { return delay; }
  // A grenade's blast: how far it has grown (actors/blast.h).
  int32_t& blastStep() { return work1; }
  int32_t blastStep() const { return work1; }
};

void ZeroNode(CharaNode* node);

class cChara : public LinkedList<CharaNode> {
 public:
  CharaNode rec{};  // the embedded record; the player's tank lives here

  void Append(CharaNode* node) { Link(node); }
  CharaNode* Remove(CharaNode* node) { return Unlink(node); }  // frees it; returns its successor
  void Clear();                                                // zeroes rec, frees every node
  // Inline: every bullet and explosion particle steps its picture each frame.
  static void Animate(CharaNode* node, int32_t period) {
    node->animTick += 1;
    if (node->animTick > period) {
      node->frame += 1;
      node->animTick = 0;
    }
  }

  // The update pass: each node's update, then removal of a node whose state
  // became dead. Nodes appended during the pass are reached in the same pass.
  template <class Update>
  void UpdatePass(Update update) {
    CharaNode* p = head;
    while (p) {
      // The next record is fetched while this one is updated: the lists run
      // to thousands of particles, each its own reach into memory. A prefetch
      // never faults, so the list's end needs no test.
      __builtin_prefetch(p->next);
      update(p);
      p = p->state == kStateDead ? Remove(p) : p->next;
    }
  }
};
