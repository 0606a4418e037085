#include "input_styles.h"

#include <cstdlib>
#include <memory>
#include <vector>

#include "bot/bot.h"
#include "platform/platform.h"
#include "player/tank_drive.h"
#include "world/actor_lists.h"
#include "world/fixed10.h"
#include "world/game_state.h"
#include "world/terrain.h"

namespace {

constexpr int kDirections[8] = {kPadUp,   kPadUp | kPadRight,  kPadRight, kPadRight | kPadDown,
                                kPadDown, kPadDown | kPadLeft, kPadLeft,  kPadLeft | kPadUp};
constexpr int kAllDirections = kPadUp | kPadDown | kPadLeft | kPadRight;
// Every button the pad can report: fire, special and the six folded into it.
constexpr int kAllButtons = kPadFire | kPadSpecial | kPadOtherKeys;

// Any byte, now and then every bit of the byte or of the whole pad at once.
PadSource RandomBytes(uint64_t seed) {
  auto r = std::make_shared<SoakRandom>(seed);
  return [r]() {
    switch (r->Below(16)) {
      case 0: return 0xFF;
      case 1: return kAllDirections | kAllButtons;
      case 2: return static_cast<int>(r->Next() & 0xFFF);
      default: return static_cast<int>(r->Next() & 0xFF);
    }
  };
}

// One input held for a long stretch, then another.
PadSource LongHolds(uint64_t seed) {
  static const int kHeld[] = {kPadUp,
                              kPadDown,
                              kPadLeft,
                              kPadRight,
                              kPadFire,
                              kPadSpecial,
                              kPadC,
                              kPadA,
                              kPadQ,
                              kAllDirections,
                              kPadUp | kPadFire,
                              kPadLeft | kPadSpecial,
                              kPadFire | kPadSpecial,
                              kPadRight | kPadDown | kPadFire,
                              0xFF,
                              kAllDirections | kAllButtons};
  struct Hold {
    SoakRandom r;
    int bits = 0, left = 0;
  };
  auto h = std::make_shared<Hold>(Hold{SoakRandom(seed)});
  return [h]() {
    if (h->left-- <= 0) {
      const int n = sizeof kHeld / sizeof kHeld[0];
      h->bits = h->r.OneIn(4) ? static_cast<int>(h->r.Next() & 0xFF) : kHeld[h->r.Below(n)];
      h->left = h->r.Between(100, 4000);
    }
    return h->bits;
  };
}

// Fire and the bomb pressed and released in quick, uneven beats while the
// direction wanders.
PadSource Mashing(uint64_t seed) {
  struct Mash {
    SoakRandom r;
    int direction = 0, directionLeft = 0;
    bool fire = false, special = false;
    int fireLeft = 0, specialLeft = 0;
  };
  auto m = std::make_shared<Mash>(Mash{SoakRandom(seed)});
  return [m]() {
    if (m->directionLeft-- <= 0) {
      m->direction = m->r.OneIn(3) ? 0 : kDirections[m->r.Below(8)];
      m->directionLeft = m->r.Between(1, 60);
    }
    if (m->fireLeft-- <= 0) {
      m->fire = !m->fire;
      m->fireLeft = m->r.Between(0, 3);
    }
    // Short taps and holds long enough to launch the bomb (23 frames).
    if (m->specialLeft-- <= 0) {
      m->special = !m->special;
      m->specialLeft = m->special ? (m->r.OneIn(2) ? m->r.Between(0, 4) : m->r.Between(20, 90))
                                  : m->r.Between(0, 10);
    }
    return m->direction | (m->fire ? kPadFire : 0) | (m->special ? kPadSpecial : 0);
  };
}

PadSource StandingStill(uint64_t) {
  return []() { return 0; };
}

int Sign(int64_t v) { return v > 0 ? 1 : v < 0 ? -1 : 0; }

// Toward the nearest wall, terrain block or world edge, and on into it.
PadSource IntoWalls(uint64_t seed) {
  auto r = std::make_shared<SoakRandom>(seed);
  return [r]() {
    const int64_t px = player.rec.x, py = player.rec.y;
    const int64_t w = ToFixed(int64_t{gs.worldWidth}), h = ToFixed(int64_t{gs.worldHeight});
    // The world's edges first, then every solid block by its nearest point.
    int64_t best = px, dx = -1, dy = 0;
    const int64_t edges[3][3] = {{w - px, 1, 0}, {py, 0, -1}, {h - py, 0, 1}};
    for (const auto& e : edges)
      if (e[0] < best) best = e[0], dx = e[1], dy = e[2];
    for (const ChikeiBlock* b = terrain.head; b; b = b->next) {
      if (!b->solid) continue;
      const int64_t left = b->x - b->left / 2, right = b->x + b->right / 2;
      const int64_t top = b->y - b->top / 2, bottom = b->y + b->bottom / 2;
      const int64_t ox = px < left ? left - px : px > right ? right - px : 0;
      const int64_t oy = py < top ? top - py : py > bottom ? bottom - py : 0;
      const int64_t d = std::llabs(ox) + std::llabs(oy);
      if (d < best) best = d, dx = Sign(ox), dy = Sign(oy);
    }
    int bits = (dx < 0   ? kPadLeft
                : dx > 0 ? kPadRight
                         : 0) |
               (dy < 0   ? kPadUp
                : dy > 0 ? kPadDown
                         : 0);
    if (r->OneIn(2)) bits |= kPadFire;
    if (r->OneIn(8)) bits |= kPadSpecial;
    return bits;
  };
}

// At the nearest enemy, firing once the turret points its way: enough to
// clear a stage now and then, so the bonus screen and the next stage come.
PadSource Hunting(uint64_t seed) {
  auto r = std::make_shared<SoakRandom>(seed);
  return [r]() {
    CharaNode& tank = player.rec;
    const CharaNode* target = nullptr;
    int64_t best = INT64_MAX;
    for (const CharaNode* e = enemyList.head; e; e = e->next) {
      if (e->state != kStateActive) continue;
      const int64_t dx = ToPixels(e->x - tank.x), dy = ToPixels(e->y - tank.y);
      if (dx * dx + dy * dy < best) best = dx * dx + dy * dy, target = e;
    }
    if (!target) return r->OneIn(4) ? static_cast<int>(kDirections[r->Below(8)]) : 0;
    const int64_t dx = target->x - tank.x, dy = target->y - tank.y;
    // Eight ways: a diagonal when neither axis is under half the other.
    int bits = 0;
    if (std::llabs(dx) * 2 > std::llabs(dy)) bits |= dx < 0 ? kPadLeft : kPadRight;
    if (std::llabs(dy) * 2 > std::llabs(dx)) bits |= dy < 0 ? kPadUp : kPadDown;
    // Holding fire freezes the turret: let go until it faces the way.
    if (tank.turretAngle() == HeadingOfDirection(DirectionOfPad(bits))) bits |= kPadFire;
    if (r->OneIn(200)) bits |= kPadSpecial;
    return bits;
  };
}

// The replay tests' autopilot: it plays well enough to clear stages, so the
// late stages, the boss and the ending come under the checks in play.
PadSource Autopilot(uint64_t) {
  auto b = std::make_shared<bot::Bot>();
  return [b]() { return b->NextInput(); };
}

PadSource Mixed(uint64_t seed);

const InputStyle kStyles[] = {
    {"random", RandomBytes}, {"holds", LongHolds}, {"mashing", Mashing}, {"still", StandingStill},
    {"walls", IntoWalls},    {"hunt", Hunting},    {"bot", Autopilot},   {"mix", Mixed},
};
constexpr int kStyleCount = sizeof kStyles / sizeof kStyles[0];

// The other styles by turns, each for a stretch.
PadSource Mixed(uint64_t seed) {
  struct Mix {
    SoakRandom r;
    std::vector<PadSource> sources;
    int current = 0, left = 0;
  };
  auto m = std::make_shared<Mix>(Mix{SoakRandom(seed), {}});
  for (int i = 0; i < kStyleCount; i++)
    if (kStyles[i].make != Mixed) m->sources.push_back(kStyles[i].make(MixSeed(seed, i + 1)));
  return [m]() {
    if (m->left-- <= 0) {
      m->current = m->r.Below(static_cast<int>(m->sources.size()));
      m->left = m->r.Between(30, 3000);
    }
    return m->sources[m->current]();
  };
}

}  // namespace

int InputStyleCount() { return kStyleCount; }
const InputStyle& InputStyleAt(int index) { return kStyles[index]; }

int FindInputStyle(const std::string& name) {
  for (int i = 0; i < kStyleCount; i++)
    if (name == kStyles[i].name) return i;
  return -1;
}

// 0, 15, 30 or 45 percent of the stretches held.
FastForwardStretches::FastForwardStretches(uint64_t seed) : r_(seed), share_(r_.Below(4) * 15) {}

bool FastForwardStretches::Next() {
  if (left_-- <= 0) {
    held_ = r_.Below(100) < share_;
    left_ = held_ ? r_.Between(20, 2000) : r_.Between(50, 3000);
  }
  return held_;
}
