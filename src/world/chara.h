// The actor record shared by every moving thing, and the list that owns it.
#pragma once
#include <cstdint>

// A node's life. Bullets, grenades and explosions wait as new and act while
// active; an item lies as new and plays its ring as dying once taken.
constexpr int32_t kStateDead = 0, kStateNew = 1, kStateActive = 2, kStateDying = 3, kStateWreck = 4;

struct CharaNode {
  CharaNode* prev;
  CharaNode* next;
  CharaNode* parent;  // turrets: the enemy carrying them
  int32_t x, y;       // Fixed10 world
  int32_t vx, vy;     // turrets: side and forward mount offsets in pixels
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

  // The player's tank keeps its own names for some words.
  int32_t& lives() { return hp; }
  int32_t& turretAngle() { return category; }
  int32_t& hullAngle() { return type; }
  int32_t& aimAngle() { return age; }
  int32_t& charge() { return work1; }
  int32_t& reticleX() { return work2; }
  int32_t& reticleY() { return work3; }
};

void ZeroNode(CharaNode* node);

class cChara {
 public:
  CharaNode* head = nullptr;
  CharaNode* tail = nullptr;
  CharaNode rec{};  // the embedded record; the player's tank lives here

  cChara() = default;
  cChara(const cChara&) = delete;
  cChara& operator=(const cChara&) = delete;
  ~cChara() { Clear(); }

  void Append(CharaNode* node);
  CharaNode* Remove(CharaNode* node);  // frees it; returns its successor
  void Clear();                        // zeroes rec, frees every node
  static void Animate(CharaNode* node, int32_t period);

  // The update pass: each node's update, then removal of a node whose state
  // became dead. Nodes appended during the pass are reached in the same pass.
  template <class Update>
  void UpdatePass(Update update) {
    CharaNode* p = head;
    while (p) {
      update(p);
      p = p->state == kStateDead ? Remove(p) : p->next;
    }
  }
};
