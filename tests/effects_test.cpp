/*
 * Tests the per-update passes for particles, items, grenades and blasts, each run on records that
 * the WorldTest fixture adds to its global lists. A test sets fields such as delay, speed or
 * blastStep and then calls UpdateExplosions, UpdateItems or UpdateGrenades once per simulated
 * frame. It counts updates until the list empties, with a capped loop so a record that never
 * leaves ends the test instead of hanging it. Sounds are checked through the Sounds counts of
 * handles held in gs. The tank's place, set by PlaceTank, decides a grenade's range and whom a
 * blast reaches.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "enemies/passes.h"
#include "world_fixture.h"

namespace {

class EffectsTest : public WorldTest {};

TEST_F(EffectsTest, ParticlesWaitAnimateSlowAndVanish) {
  struct Case {
    int32_t type, delay;
    int activeUpdates;
  };
  // Each case is type, delay and updates while active: type 2 with delay 4 turns active on update
  // 5 and is gone 40 updates later, 44 updates in all.
  const Case cases[] = {{2, 4, 40}, {0, 0, 30}, {1, 1, 30}, {3, 0, 25}};
  for (const Case& c : cases) {
    effectList.Clear();
    CharaNode* p = Add(effectList, c.type, 500, 500, 0);
    p->delay = c.delay;
    p->speed = 12;
    int updates = 0, firstActive = 0;
    int32_t lowest = 12;
    while (effectList.head && updates < 200) {
      UpdateExplosions();
      updates++;
      // p is read only while the list still holds it, since the pass takes the record out once it
      // vanishes.
      if (effectList.head) {
        if (p->state == kStateActive && firstActive == 0) firstActive = updates;
        if (p->speed < lowest) lowest = p->speed;
      }
    }
    EXPECT_EQ(firstActive, c.delay + 1) << c.type;
    EXPECT_EQ(updates - c.delay, c.activeUpdates) << c.type;
    // Whatever the type, its speed never falls below 2.
    EXPECT_GE(lowest, 2) << c.type;
  }
}

TEST_F(EffectsTest, AParticleSlowsByOneAtEachFrameChangeDownTo2) {
  CharaNode* p = Add(effectList, 2, 500, 500, 0);
  p->speed = 5;
  for (int32_t update = 1; update < 40; update++) {
    const int32_t x = p->x;
    UpdateExplosions();
    // It moves first, at the speed it had; every fifth update shows the next
    // frame and slows it.
    EXPECT_EQ(p->x - x, CosTable[0] * std::max(5 - (update - 1) / 5, 2)) << update;
    EXPECT_EQ(p->speed, std::max(5 - update / 5, 2)) << update;
    EXPECT_EQ(p->frame, update / 5) << update;
  }
}

TEST_F(EffectsTest, AnItemRefillsEnergyUpTo5000) {
  // The 4500 is topped up to exactly 5000, not past it.
  gs.energy = 4500;
  CharaNode* item = Add(itemList, 0, 722, 960);
  item->hitW = item->hitH = 8;
  UpdateItems();
  EXPECT_EQ(gs.energy, 5000);
  EXPECT_EQ(item->state, kStateDying);
  EXPECT_EQ(Sounds(gs.sndTekitama), 1);
  // The pickup update counts as the first. The dying item then takes further updates before it
  // leaves the list, and the energy is not raised again meanwhile.
  int updates = 1;
  while (itemList.head && updates < 100) {
    UpdateItems();
    updates++;
  }
  EXPECT_EQ(Count(itemList), 0);
  EXPECT_EQ(gs.energy, 5000);
}

TEST_F(EffectsTest, APickedUpItemShowsFrames16To24AndGoesOnItsFortyFifthUpdate) {
  CharaNode* item = Add(itemList, 0, 722, 960);
  item->hitW = item->hitH = 8;
  for (int update = 1; update <= 44; update++) {
    UpdateItems();
    ASSERT_EQ(itemList.head, item) << update;
    // Frame 16 for updates 1 to 4, 17 from update 5, and 24 from update 40 through 44.
    EXPECT_EQ(item->frame, 16 + update / 5) << update;
  }
  UpdateItems();
  EXPECT_EQ(Count(itemList), 0);
}

TEST_F(EffectsTest, GrenadeRangeIsClampedAtLaunchAndItLandsNearIt) {
  struct Case {
    int32_t distance;
    int32_t range;
  };
  // Each case is the distance from the tank to the throw point and the range set at launch: 40 is
  // raised to 90, 200 is kept, 500 is cut to 360.
  const Case cases[] = {{40, 90}, {200, 200}, {500, 360}};
  for (const Case& c : cases) {
    grenadeList.Clear();
    PlaceTank(720, 960);
    CharaNode* g = Add(grenadeList, 1, 720 - c.distance, 960, 512);  // thrown away from the tank
    UpdateGrenades();
    EXPECT_EQ(g->range(), c.range) << c.distance;
    PlaceTank(100, 100);  // moving off changes nothing
    int updates = 1;
    while (g->type == 1 && updates < 300) {
      UpdateGrenades();
      updates++;
    }
    // x is in Fixed10 units, so it is divided back to pixels, and heading 512 flies toward smaller
    // x.
    const int32_t flown = (720 - c.distance) - g->x / kFixed10;
    EXPECT_GE(flown, c.range * 9 / 10) << c.distance;
    EXPECT_LE(flown, c.range) << c.distance;
    // The landed grenade starts its blast at step 5, the step the blast tests begin from.
    EXPECT_EQ(g->blastStep(), 5);
  }
}

TEST_F(EffectsTest, AGrenadeWaitsOutItsDelayAndMeasuresItsRangeAtLaunch) {
  for (int32_t delay : {0, 3}) {
    grenadeList.Clear();
    headless::ClearSoundLog();
    PlaceTank(720, 960);
    CharaNode* g = Add(grenadeList, 1, 520, 960, 512);  // thrown away from the tank
    g->delay = delay;
    for (int update = 1; update <= delay; update++) {
      UpdateGrenades();
      EXPECT_EQ(g->state, kStateNew) << delay << " " << update;
      EXPECT_EQ(g->x, 520 * kFixed10) << delay << " " << update;
    }
    EXPECT_EQ(Sounds(gs.sndTekitama), 0) << delay;
    PlaceTank(820, 960);  // the range is taken where the tank stands at launch
    UpdateGrenades();
    EXPECT_EQ(g->state, kStateActive) << delay;
    // 820 - 520 gives the 300 pixels.
    EXPECT_EQ(g->range(), 300) << delay;
    EXPECT_LT(g->x, 520 * kFixed10) << delay;  // away in the launch update
    EXPECT_EQ(Sounds(gs.sndTekitama), 1) << delay;
    // It lands with the other sound, once.
    int updates = 0;
    // sndGure is checked before every update, so the landing sound may come only with the update
    // that turns type 1 into type 2.
    while (g->type == 1 && updates < 300) {
      EXPECT_EQ(Sounds(gs.sndGure), 0) << delay;
      UpdateGrenades();
      updates++;
    }
    EXPECT_EQ(g->type, 2) << delay;
    EXPECT_EQ(Sounds(gs.sndGure), 1) << delay;
    EXPECT_EQ(Sounds(gs.sndTekitama), 1) << delay;
  }
}

TEST_F(EffectsTest, BlastGrowsTo90PixelsAndEndsOnItsFiftyFirstUpdate) {
  // The tank is placed far off, so the blast hits nothing and runs its full length.
  PlaceTank(100, 100);
  CharaNode* g = Add(grenadeList, 2, 720, 960);
  g->state = kStateActive;
  g->blastStep() = 5;
  int updates = 0;
  int32_t firstRadius = 0;
  while (grenadeList.head && updates < 100) {
    UpdateGrenades();
    updates++;
    if (updates == 1) firstRadius = g->hitW;
    if (updates == 30) {
      EXPECT_EQ(g->hitW, 90);
    }
  }
  // First update: min(5 + 1 / 2, 20) * 45 / 10 = 22. At update 30: 20 * 45 / 10 = 90. The list
  // empties on update 51.
  EXPECT_EQ(firstRadius, 22);
  EXPECT_EQ(updates, 51);
}

TEST_F(EffectsTest, BlastPicturesAndSizeByTimer) {
  PlaceTank(100, 100);
  CharaNode* g = Add(grenadeList, 2, 720, 960);
  g->state = kStateActive;
  g->blastStep() = 5;
  for (int32_t timer = 1; timer <= 50; timer++) {
    UpdateGrenades();
    ASSERT_EQ(grenadeList.head, g);
    // Picture 0 up to timer 35, 1 for 36 to 40, 2 for 41 to 45, 3 for 46 to 50.
    const int32_t picture = timer > 45 ? 3 : timer > 40 ? 2 : timer > 35 ? 1 : 0;
    EXPECT_EQ(g->frame, picture) << timer;
    // One size step every even timer, from 5 up to 20: 22 px to 90 px.
    EXPECT_EQ(g->hitW, std::min(5 + timer / 2, 20) * 45 / 10) << timer;
  }
  UpdateGrenades();
  EXPECT_EQ(Count(grenadeList), 0);
}

TEST_F(EffectsTest, ABlastThatKillsIsRemovedAndASecondDoesNothing) {
  // With no PlaceTank the tank stays wherever the fixture puts it, and both blasts, 10 pixels
  // either side of x 720, are expected to reach it.
  CharaNode* first = Add(grenadeList, 2, 730, 960);
  CharaNode* second = Add(grenadeList, 2, 710, 960);
  for (CharaNode* g : {first, second}) {
    g->state = kStateActive;
    g->blastStep() = 5;
  }
  // In one update the first blast in list order kills, takes one life, starts the death timer at 1
  // and is removed. The second stays in the list, costs no further life and plays no second sound.
  UpdateGrenades();
  EXPECT_EQ(player.rec.lives(), 2);
  EXPECT_EQ(gs.deathTimer, 1);
  EXPECT_EQ(Count(grenadeList), 1);
  EXPECT_EQ(grenadeList.head, second);
  EXPECT_EQ(Sounds(gs.sndBak1), 1);
}

}  // namespace
