#include "enemies/crowd_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "actors/fixed_math.h"
#include "enemies/enemy_common.h"
#include "world_fixture.h"

namespace {

class CrowdTableTest : public WorldTest {
 protected:
  static CharaNode* Body(int32_t x, int32_t y, int32_t w, int32_t h) {
    CharaNode* e = Add(enemyList, 1, x, y);
    e->hitW = w;
    e->hitH = h;
    e->state = kStateActive;
    return e;
  }
  // The rule as the list states it: the first other record in list order
  // that e overlaps decides, and only a step deeper into it is refused.
  static int32_t ByTheList(const CharaNode* e, int32_t oldX, int32_t oldY) {
    const int32_t ex = ToPixels(e->x), ey = ToPixels(e->y);
    for (const CharaNode* o = enemyList.head; o; o = o->next) {
      if (o == e) continue;
      const int32_t ox = ToPixels(o->x), oy = ToPixels(o->y);
      const int32_t r = std::max(e->hitW, e->hitH) + std::max(o->hitW, o->hitH);
      if (InCircle(ex, ey, ox, oy, r))
        return Distance(ex, ey, ox, oy) < Distance(ToPixels(oldX), ToPixels(oldY), ox, oy) ? 1 : 0;
    }
    return 0;
  }
  // One enemy pass, the table kept as UpdateEnemies keeps it, each record's
  // update being `update`.
  template <class Update>
  static void Pass(Update update) {
    enemyCrowd.Open(&enemyList);
    enemyList.UpdatePass([&update](CharaNode* e) {
      enemyCrowd.Reached(e);
      update(e);
      enemyCrowd.Updated(e);
    });
    enemyCrowd.Close();
  }
};

// Records moved, resized and killed earlier in the pass, in a crowd dense
// enough that most tests meet an overlap: the table must answer as the list.
TEST_F(CrowdTableTest, AnswersAsTheListThroughPassesThatMoveResizeAndKill) {
  std::mt19937 rng(20261217);
  auto draw = [&rng](int32_t lo, int32_t hi) {
    return std::uniform_int_distribution<int32_t>(lo, hi)(rng);
  };
  int tests = 0, crowded = 0;
  for (int round = 0; round < 30; round++) {
    enemyList.Clear();
    for (int i = 0; i < 14; i++) Body(draw(300, 500), draw(300, 500), draw(0, 40), draw(0, 40));
    for (int frame = 0; frame < 6; frame++) {
      Pass([&](CharaNode* e) {
        const int32_t oldX = e->x, oldY = e->y;
        e->x += draw(-12 * kFixed10, 12 * kFixed10);
        e->y += draw(-12 * kFixed10, 12 * kFixed10);
        if (draw(0, 9) == 0) e->hitW = draw(0, 60);
        ASSERT_TRUE(enemyCrowd.Holds(&enemyList, e));
        ASSERT_TRUE(enemyCrowd.Mirrors(e));
        const int32_t answer = EnemyCrowded(enemyController, e, oldX, oldY);
        EXPECT_EQ(answer, ByTheList(e, oldX, oldY)) << "round " << round << " frame " << frame;
        tests++;
        crowded += answer;
        if (draw(0, 14) == 0) e->state = kStateDead;
      });
    }
  }
  // Both answers came up often, so both were checked.
  EXPECT_GT(crowded, tests / 10);
  EXPECT_LT(crowded, tests - tests / 10);
}

// A record appended during the pass is not in the table: the test walks the
// list, which holds it, and the pass reaching it closes the table.
TEST_F(CrowdTableTest, ARecordAppendedDuringThePassCrowdsAtOnce) {
  CharaNode* first = Body(100, 100, 20, 20);
  Body(600, 600, 20, 20);
  std::vector<int32_t> answers;
  Pass([&](CharaNode* e) {
    if (e == first) {
      Body(140, 100, 20, 20);  // 40 px off: just within reach
      const int32_t oldX = e->x;
      e->x += 3 * kFixed10;  // toward it
      EXPECT_FALSE(enemyCrowd.Holds(&enemyList, e));
      answers.push_back(EnemyCrowded(enemyController, e, oldX, e->y));
      return;
    }
    EXPECT_FALSE(enemyCrowd.Holds(&enemyList, e)) << "the table closed";
    answers.push_back(EnemyCrowded(enemyController, e, e->x, e->y));
  });
  EXPECT_EQ(answers, (std::vector<int32_t>{1, 0, 0}));
}

}  // namespace
