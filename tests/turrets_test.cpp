/*
 * Checks the turret pass on its own: each test adds carrier enemies, mounts turrets on them with
 * side and forward offsets, and calls only UpdateTurrets through Run. Run copies out the bullets
 * and grenades each frame made and empties those lists, so every volley is counted once, on the
 * frame that fired it. FiringTimers turns the frames that fired into timer values counted from the
 * start of that Run. The tests then compare these timers, the shot speeds, kinds, angles and
 * muzzle positions, and the turret's own position, angle, type and removal against fixed cases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "actors/spawners.h"
#include "enemies/passes.h"
#include "world_fixture.h"

namespace {

class TurretsTest : public WorldTest {
 protected:
  // An enemy the enemy pass leaves alone (no such kind), there to carry turrets.
  static CharaNode* Carrier(int32_t x, int32_t y, int32_t angle = 0) {
    CharaNode* e = Add(enemyList, 99, x, y, angle);
    e->state = kStateActive;
    // 60000 sits above both boss thresholds tested below (36000 for kind 10, 18000 for kind 11),
    // so a kind 10 turret keeps its kind until a test lowers the hp itself.
    e->hp = 60000;
    return e;
  }
  static CharaNode* Mount(int32_t kind, CharaNode* parent, int32_t side = 0, int32_t forward = 0,
                          int32_t angle = 0) {
    SpawnTurret(kind, &turretList, side, forward, angle, parent);
    // SpawnTurret appends, so the tail is the turret just made.
    return turretList.tail;
  }
  // Runs the turret pass `frames` times; per frame, the bullets and grenades
  // that frame made (taken off their lists so that none fly on).
  static std::vector<std::vector<CharaNode>> Run(int frames) {
    std::vector<std::vector<CharaNode>> made;
    for (int f = 0; f < frames; f++) {
      UpdateTurrets();
      std::vector<CharaNode> now;
      for (cChara* list : {&bulletList, &grenadeList}) {
        // Nodes are copied by value before Clear, so the snapshot outlives the cleared lists.
        for (CharaNode* b = list->head; b; b = b->next) now.push_back(*b);
        list->Clear();
      }
      made.push_back(now);
    }
    return made;
  }
  // The turret's timer on each frame that fired (frame f leaves timer f + 1).
  static std::vector<int> FiringTimers(const std::vector<std::vector<CharaNode>>& made) {
    std::vector<int> out;
    for (size_t f = 0; f < made.size(); f++)
      if (!made[f].empty()) out.push_back(static_cast<int>(f) + 1);
    return out;
  }
  static std::vector<int32_t> Speeds(const std::vector<CharaNode>& volley) {
    std::vector<int32_t> out;
    for (const CharaNode& b : volley) out.push_back(b.speed);
    return out;
  }
};

TEST_F(TurretsTest, FireCadencesAndVolleysPerKind) {
  struct Case {
    const char* what;
    int32_t kind, difficulty, enemyCount, frames;
    std::vector<int> timers;
    std::vector<int32_t> speeds;  // of the first volley, in order
    int32_t bulletKind;
  };
  // Timers are the frames that fired. For example, kind 1 fires at 2, 42, 82 (every 40) on insane
  // but at 2, 122 on easy; for kinds 3, 5, 9 and 12, an enemyCount of 1 or less changes both the
  // cadence and the volley.
  const Case cases[] = {
      {"1 insane", 1, 3, 5, 100, {2, 42, 82}, {30, 30}, 2},
      {"1 easy", 1, 0, 5, 130, {2, 122}, {20, 20}, 2},
      {"2 insane: late in each 120",
       2,
       3,
       5,
       240,
       {86, 92, 98, 104, 110, 116, 206, 212, 218, 224, 230, 236},
       {30, 30, 30},
       3},
      {"2 normal", 2, 1, 5, 120, {93, 106, 119}, {25, 25, 25}, 3},
      {"3 with company", 3, 3, 2, 100, {2, 38, 74}, {10}, 2},
      {"3 on the last enemy", 3, 3, 1, 40, {2, 38}, {22, 16, 10}, 2},
      {"4 on the last enemy", 4, 2, 0, 60, {2, 56}, {22, 16, 10}, 2},
      {"5 with company", 5, 3, 2, 200, {2, 162}, {30}, 5},
      {"5 on the last enemy", 5, 3, 1, 150, {2, 72, 142}, {30}, 5},
      {"6 hard", 6, 2, 5, 100, {2, 62}, {30}, 2},
      {"7 insane", 7, 3, 5, 50, {2, 22, 42}, {20, 20}, 2},
      {"9 with company", 9, 2, 2, 300, {2, 227}, {30}, 1},
      {"9 on the last enemy", 9, 3, 1, 100, {2, 77}, {30}, 1},
      {"10 insane", 10, 3, 1, 100, {2, 82}, {40, 40, 36, 36, 32, 32, 28, 28, 24, 24}, 3},
      {"12 with company", 12, 3, 3, 80, {2, 38, 74}, {10}, 2},
      {"12 on the last enemy", 12, 1, 1, 90, {2, 83}, {18, 13, 8}, 2},
  };
  for (const Case& c : cases) {
    turretList.Clear();
    enemyList.Clear();
    gs.difficulty = c.difficulty;
    gs.enemyCount = c.enemyCount;
    // The carrier and the turret both face 256.
    Mount(c.kind, Carrier(720, 820, 256), 0, 0, 256);
    const auto made = Run(c.frames);
    EXPECT_EQ(FiringTimers(made), c.timers) << c.what;
    if (c.timers.empty()) continue;
    // Timer t was made on frame t - 1.
    const auto& first = made[c.timers[0] - 1];
    EXPECT_EQ(Speeds(first), c.speeds) << c.what;
    for (const CharaNode& b : first) EXPECT_EQ(b.type, c.bulletKind) << c.what;
  }
}

TEST_F(TurretsTest, BurstTwinFiresFivePairsFasterEachTimeOnEveryDifficulty) {
  // The gap between bursts for each difficulty, from easy to insane. Running s160 + 39 frames
  // covers both bursts: shots at 22..38 every 4 frames, then the same again from s160 + 22.
  const int32_t s160[4] = {480, 360, 240, 160};
  for (int d = 0; d < kDifficultyCount; d++) {
    turretList.Clear();
    gs.difficulty = d;
    CharaNode* t = Mount(8, Carrier(720, 820, 256), 0, 0, 256);
    const auto made = Run(s160[d] + 39);
    EXPECT_EQ(FiringTimers(made), (std::vector<int>{22, 26, 30, 34, 38, s160[d] + 22, s160[d] + 26,
                                                    s160[d] + 30, s160[d] + 34, s160[d] + 38}))
        << d;
    if (d == 3) {
      for (int i = 0; i < 5; i++)
        EXPECT_EQ(Speeds(made[21 + 4 * i]), (std::vector<int32_t>{8 + 4 * i, 8 + 4 * i})) << i;
      for (const CharaNode& b : made[21]) EXPECT_EQ(b.type, 1);
    }
    // After five pairs the speed stands at 28. One more frame, at timer s160 + 40, finds it back
    // at 8.
    EXPECT_EQ(t->burstSpeed(), 8 + 4 * 5);  // the second window is still open
    Run(1);
    EXPECT_EQ(t->burstSpeed(), 8) << d;
  }
}

TEST_F(TurretsTest, ATurretRidesOnItsMountAsTheParentTurns) {
  struct Case {
    int32_t side, forward, parentAngle, dx, dy;
  };
  // Angles wrap at 1024, so 256 is a quarter turn. For example, with the parent at 768, side 26
  // and forward 43 put the turret at (-26, -43).
  const Case cases[] = {
      {0, 16, 0, 16, 0},    // ahead along +x
      {0, 16, 256, 0, 16},  // the parent turned: ahead is now +y
      {0, -40, 256, 0, -40},
      {31, -40, 256, 31, -40},  // positive sideways is the parent's left
                                // on screen
      {-31, -40, 256, -31, -40},
      {26, 43, 768, -26, -43},
      {31, 0, 0, 0, -31},
  };
  for (const Case& c : cases) {
    turretList.Clear();
    enemyList.Clear();
    CharaNode* parent = Carrier(600, 900, c.parentAngle);
    CharaNode* t = Mount(1, parent, c.side, c.forward);
    Run(1);
    // Offsets shrink by up to a pixel: the tables peak at 127, not 128.
    const int32_t dx = t->x - parent->x, dy = t->y - parent->y;
    // kFixed10 scales pixels to positions; the error allowed is one pixel.
    EXPECT_LE(std::abs(dx - c.dx * kFixed10), kFixed10)
        << c.side << "," << c.forward << "@" << c.parentAngle;
    EXPECT_LE(std::abs(dy - c.dy * kFixed10), kFixed10)
        << c.side << "," << c.forward << "@" << c.parentAngle;
    // The mount follows the parent the next frame.
    parent->x += 50 * kFixed10;
    Run(1);
    EXPECT_EQ(t->x - parent->x, dx);
  }
}

TEST_F(TurretsTest, BarrelsTurnAtMostTenUnitsAFrame) {
  struct Case {
    const char* what;
    int32_t start;
    int32_t tankX, tankY;
    int32_t after1, after2;
  };
  // The turret sits at (600, 900); its target is AngleTo the tank.
  const Case cases[] = {
      {"target 255, near", 250, 600, 1100, 255, 255},
      {"target 255, far", 200, 600, 1100, 210, 220},
      {"across zero", 1020, 800, 905, 4, 4},  // target 4
      {"the short way back", 30, 800, 905, 20, 10},
  };
  for (const Case& c : cases) {
    turretList.Clear();
    enemyList.Clear();
    PlaceTank(c.tankX, c.tankY);
    CharaNode* t = Mount(1, Carrier(600, 900), 0, 0, c.start);
    Run(1);
    EXPECT_EQ(t->angle, c.after1) << c.what;
    Run(1);
    EXPECT_EQ(t->angle, c.after2) << c.what;
  }
}

TEST_F(TurretsTest, SweepersSwingAroundTheAimAndFireAlongTheSwungBarrel) {
  struct Case {
    int32_t kind;
    int32_t firstStep;
    int32_t low, high;
  };
  // Kind 3 starts its swing at +6 and kind 4 at -6, both ranging over ±246; kind 7 steps by 1
  // within -131..129.
  const Case cases[] = {{3, 6, -246, 246}, {4, -6, -246, 246}, {7, 1, -131, 129}};
  for (const Case& c : cases) {
    turretList.Clear();
    enemyList.Clear();
    gs.difficulty = kInsane;
    gs.enemyCount = 5;
    // Straight below: the aim angle settles on 256 within the first frames.
    PlaceTank(720, 960);
    CharaNode* t = Mount(c.kind, Carrier(720, 760), 0, 0, 256);
    Run(1);
    EXPECT_EQ(t->swingOffset(), c.firstStep) << c.kind;
    int32_t low = 0, high = 0;
    for (int f = 0; f < 400; f++) {
      // Taken before the frame: the barrel after the frame is the aim plus this swing, so the
      // offset read afterwards is already one step ahead.
      const int32_t swing = t->swingOffset();
      const auto made = Run(1);
      low = std::min(low, t->swingOffset());
      high = std::max(high, t->swingOffset());
      // The angle of the frame's shots is the barrel before the swing moved on.
      for (const CharaNode& b : made[0]) EXPECT_EQ(b.angle, NormalizeAngle(t->angle)) << c.kind;
      EXPECT_EQ(t->angle, t->swingAim() + swing) << c.kind;
    }
    EXPECT_EQ(low, c.low) << c.kind;
    EXPECT_EQ(high, c.high) << c.kind;
  }
  // The carrier gun of kind 12 looks like kind 3 but does not swing.
  turretList.Clear();
  // The tank placed in the loop is still at (720, 960), so after 50 frames the barrel points
  // straight at it with no swing.
  CharaNode* t = Mount(12, Carrier(720, 760), 0, 0, 256);
  Run(50);
  EXPECT_EQ(t->angle, AngleTo(720 * kFixed10, 760 * kFixed10, 720 * kFixed10, 960 * kFixed10));
  EXPECT_EQ(t->swingOffset(), 0);
}

TEST_F(TurretsTest, ATurretDiesWithItsParentAfterOneLastUpdate) {
  gs.difficulty = kInsane;
  gs.enemyCount = 5;
  CharaNode* doomed = Carrier(720, 820, 256);
  CharaNode* other = Carrier(700, 820, 256);
  Mount(1, doomed, 0, 0, 256);
  Mount(1, other, 0, 0, 256);
  Mount(6, doomed, 0, 0, 256);
  // Kind 1 fires every 40 frames from timer 2 here, so timer 42, the next one, fires.
  Run(41);  // the next update fires
  doomed->state = kStateDying;
  const auto made = Run(1);
  // Two shots from each kind 1 turret and one from kind 6, all made on the frame the parent
  // started dying.
  EXPECT_EQ(made[0].size(), 2u + 2u + 1u);  // every turret fired once more
  // The dying parent's two turrets are gone; a parent in kStateDead also takes its turret away.
  ASSERT_EQ(Count(turretList), 1);
  EXPECT_EQ(turretList.head->parent, other);
  other->state = kStateDead;
  Run(1);
  EXPECT_EQ(Count(turretList), 0);
}

TEST_F(TurretsTest, TheCannonBankTurnsIntoAFanGunAndThenIsBlownOff) {
  for (int d : {1, 3}) {
    turretList.Clear();
    enemyList.Clear();
    effectList.Clear();
    const int sounds = Sounds(gs.sndBak2);
    gs.difficulty = d;
    CharaNode* boss = Carrier(720, 700, 256);
    CharaNode* t = Mount(10, boss, 0, -16, 256);
    Run(5);
    const int32_t x = t->x, y = t->y;
    // One below the 36000 threshold, so the next frame turns kind 10 into kind 11.
    boss->hp = 35999;
    boss->y += 10 * kFixed10;  // the blast comes from where the turret stood last frame
    const auto made = Run(1);
    EXPECT_EQ(t->type, 11);
    EXPECT_EQ(t->fanSpread(), 0);  // no start values: it is alive already
    EXPECT_EQ(t->timer, 6);
    // Nine effects, all at the turret's place before the boss moved.
    EXPECT_EQ(Count(effectList), 1 + 8);
    for (CharaNode* p = effectList.head; p; p = p->next) {
      EXPECT_EQ(p->x, x);
      EXPECT_EQ(p->y, y);
    }
    EXPECT_NE(t->y, y);
    // The parting shot comes only on insane: one type 0 bullet at speed 30.
    if (d == 3) {
      ASSERT_EQ(made[0].size(), 1u);
      EXPECT_EQ(made[0][0].type, 0);
      EXPECT_EQ(made[0][0].speed, 30);
      EXPECT_EQ(made[0][0].x, x);
    } else {
      EXPECT_TRUE(made[0].empty());
    }
    // A fan gun from now on, whose spread starts from 0 and not 4.
    std::vector<int32_t> spreads;
    for (int f = 0; f < 4 * 120; f++) {
      Run(1);
      if (t->timer % 120 == 90) spreads.push_back(t->fanSpread());
    }
    // Sampled at cycle frame 90: the spread grows by 32 each 120-frame cycle, 32, 64, 96, then
    // falls back to 4.
    EXPECT_EQ(spreads, (std::vector<int32_t>{32, 64, 96, 4})) << d;
    boss->hp = 17999;
    Run(1);
    EXPECT_EQ(Count(turretList), 0) << d;
    // Two plays of sndBak2 across the two hp drops, one to kind 11 and one that removes it.
    EXPECT_EQ(Sounds(gs.sndBak2) - sounds, 2) << d;
  }
}

TEST_F(TurretsTest, TheFanGunHoldsItsBarrelWhileItFiresWideningFans) {
  gs.difficulty = kInsane;
  PlaceTank(720, 960);
  CharaNode* t = Mount(11, Carrier(720, 760, 256), 0, 0, 200);
  // Nothing fires in the first 90 frames, which are spent aiming.
  EXPECT_TRUE(FiringTimers(Run(90)).empty());
  const int32_t a = AngleTo(720 * kFixed10, 760 * kFixed10, 720 * kFixed10, 960 * kFixed10);
  EXPECT_EQ(t->angle, a);
  EXPECT_EQ(t->fanSpread(), 4 + 32);
  // From cycle frame 90 the barrel stays put, wherever the player goes.
  PlaceTank(900, 960);
  const auto made = Run(29);  // timers 91..119
  EXPECT_EQ(t->angle, a);
  // Firing every 6 frames, at cycle frames 92 to 116, while the barrel holds its angle a.
  EXPECT_EQ(FiringTimers(made), (std::vector<int>{2, 8, 14, 20, 26}));  // timers 92..116
  const int32_t w = 36;
  // Spread w = 4 + 32; each volley is three shots from the right muzzle at a + 2w, a + w, a, then
  // three from the left at a - 2w, a - w, a.
  const int32_t expected[6] = {a + 2 * w, a + w, a, a - 2 * w, a - w, a};
  for (int i : {1, 25}) {
    const auto& v = made[i];
    ASSERT_EQ(v.size(), 6u);
    for (int k = 0; k < 6; k++) {
      EXPECT_EQ(v[k].angle, expected[k]) << i << " " << k;
      EXPECT_EQ(v[k].type, 1);
      EXPECT_EQ(v[k].speed, 24);
    }
    // The first three from the right muzzle (-x when facing down), then the left.
    EXPECT_LT(v[0].x, t->x);
    EXPECT_GT(v[3].x, t->x);
  }
  Run(1);  // timer 120 starts a new cycle: aiming again
  EXPECT_NE(t->angle, a);
}

TEST_F(TurretsTest, EachKindFiresFromItsOwnMuzzles) {
  struct Muzzle {
    int32_t side, forward;
  };
  struct Case {
    int32_t kind;
    std::vector<Muzzle> muzzles;
  };
  const Case cases[] = {
      {1, {{-6, 32}, {6, 32}}},
      {2, {{0, 6}, {0, 6}, {0, 6}}},
      {3, {{0, 6}}},
      {4, {{0, 6}}},
      {5, {{0, 32}}},
      {6, {{0, 25}}},
      {7, {{-5, 19}, {5, 19}}},
      {8, {{-5, 19}, {5, 19}}},
      {9, {{0, 71}}},
      {10,
       {{-22, 50},
        {22, 50},
        {-22, 50},
        {22, 50},
        {-22, 50},
        {22, 50},
        {-22, 50},
        {22, 50},
        {-22, 50},
        {22, 50}}},
      {11, {{-22, 15}, {-22, 15}, {-22, 15}, {22, 15}, {22, 15}, {22, 15}}},
      {12, {{0, 12}}},
  };
  gs.difficulty = kInsane;
  gs.enemyCount = 5;
  // Off every axis, so that a swapped side or forward offset shows as a wrong position.
  PlaceTank(850, 1000);  // off every axis, so that no offset hides another
  for (const Case& c : cases) {
    turretList.Clear();
    enemyList.Clear();
    CharaNode* t = Mount(c.kind, Carrier(720, 820, 0), 0, 0,
                         AngleTo(720 * kFixed10, 820 * kFixed10, 850 * kFixed10, 1000 * kFixed10));
    std::vector<CharaNode> volley;
    // Up to 130 frames, enough for the slowest first volley in these cases; the loop stops at the
    // first frame that fired.
    for (int f = 0; f < 130 && volley.empty(); f++) volley = Run(1)[0];
    ASSERT_EQ(volley.size(), c.muzzles.size()) << c.kind;
    for (size_t i = 0; i < volley.size(); i++) {
      EXPECT_TRUE(
          LeftFrom(volley[i], t->x, t->y, c.muzzles[i].side, c.muzzles[i].forward, t->angle))
          << c.kind << " " << i;
    }
  }
}

TEST_F(TurretsTest, TheBossGunsChangeOnlyBelowTheirThresholds) {
  struct Case {
    int32_t kind, hp;
    int32_t typeAfter;
    int turretsAfter;
  };
  // The thresholds are strict: 36000 leaves kind 10 as it is, and 35999 changes it; 18000 keeps
  // kind 11, and 17999 removes it.
  const Case cases[] = {
      {10, 36000, 10, 1}, {10, 35999, 11, 1}, {11, 18000, 11, 1}, {11, 17999, 11, 0}};
  for (const Case& c : cases) {
    turretList.Clear();
    enemyList.Clear();
    CharaNode* boss = Carrier(720, 700, 256);
    CharaNode* t = Mount(c.kind, boss, 0, -16, 256);
    Run(1);
    boss->hp = c.hp;
    Run(1);
    ASSERT_EQ(Count(turretList), c.turretsAfter) << c.kind << " " << c.hp;
    if (c.turretsAfter == 1) {
      EXPECT_EQ(t->type, c.typeAfter) << c.kind << " " << c.hp;
    }
  }
}

TEST_F(TurretsTest, TheTimerWrapsAfter65534) {
  gs.difficulty = kInsane;
  CharaNode* t = Mount(1, Carrier(720, 820, 256), 0, 0, 256);
  Run(1);
  t->timer = 65533;
  const auto made = Run(4);
  // The four frames leave 65534, 0, 1 and 2. Only the last fires, as a fresh turret's first shot
  // does at timer 2.
  EXPECT_EQ(t->timer, 2);
  // 65534 is 14 past a multiple of 40; the wrap restarts the phase at 0.
  EXPECT_EQ(FiringTimers(made), (std::vector<int>{4}));
  EXPECT_EQ(made[3].size(), 2u);
}

}  // namespace
