/*
 * Runs a stage-1 game in stage-select mode up to frame 250 of the replay, then alters one piece of
 * the world, runs the soak's frame checks on it, puts the piece back and ends the run by throwing.
 * Each alteration returns an Undo closure, so the shared world is restored before the run unwinds.
 * Both combines two undos and runs them in reverse order. One test expects a healthy frame and its
 * legal corner cases to produce an empty finding. The other expects each kind of fault to produce
 * a finding that contains a given fragment.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "assets/assets.h"
#include "frame/replay.h"
#include "game_fixture.h"
#include "invariants.h"
#include "run/run_game.h"
#include "world/fixed10.h"

namespace {

using Undo = std::function<void()>;

// A field changed for one check; the undo puts it back.
template <class T, class V>
Undo Set(T& field, V value) {
  // The old value is copied and the field is held by reference, so the field must outlive the
  // undo. The cast lets plain ints and nullptr fill fields of other types.
  const T old = field;
  field = static_cast<T>(value);
  return [&field, old] { field = old; };
}

Undo Both(const Undo& a, const Undo& b) {
  // The undo made last runs first. If both undos touch the same field, that field ends with the
  // value it had before either change.
  return [a, b] {
    b();
    a();
  };
}

// A record added for one check, in the middle of the world.
Undo Add(cChara& list, int32_t state, int32_t type, int32_t frame, int32_t timer = 0,
         int32_t blastStep = 0) {
  // Only the chosen state, type, frame, timer and blast step vary; the rest of the record is zero
  // or fixed.
  CharaNode* n = new CharaNode{};
  n->state = state;
  n->type = type;
  n->frame = frame;
  n->timer = timer;
  n->blastStep() = blastStep;
  n->x = 720 * kFixed10;
  n->y = 960 * kFixed10;
  list.Append(n);
  // The undo takes the record back out of the list it was appended to.
  return [&list, n] { list.Remove(n); };
}

// Thrown from the frame watcher to leave RunGame once the check has run; CheckedAfter catches it.
struct Stop {};
constexpr int32_t kFrame = 250;  // before the enemies may fire
// A record that belongs to no list, used as a turret parent that the checks must reject.
CharaNode stray{};

class SoakChecksTest : public GameTest {
 protected:
  void TearDown() override {
    // The watcher's lambda holds CheckedAfter's locals by reference, so it is cleared before the
    // next test.
    WatchRunFrames(nullptr);
    GameTest::TearDown();
  }
  // What the soak's checks say after frame 250 of a stage-1 run, with the
  // game changed by `corrupt` for the check alone.
  static std::string CheckedAfter(const std::function<Undo()>& corrupt) {
    LoadAssets();
    gs.stage = 1;
    gs.playMode = kPlayStageSelect;
    // This text stays the result if the run ends before frame 250. It is neither empty nor any
    // expected fragment, so both tests fail in that case.
    std::string found = "the frame was never reached";
    WatchRunFrames([&] {
      // Frames are counted from kReplayStart, and earlier frames pass through untouched.
      if (gs.replayFrame - kReplayStart < kFrame) return;
      // The alteration, the check and the undo all happen inside one frame callback, so the game
      // never plays a frame on altered data.
      const Undo undo = corrupt();
      ListSizes sizes;
      found = CheckRunFrame(kFrame, sizes);
      undo();
      // Throwing ends the run at once, after the undo, instead of playing the stage out.
      throw Stop();
    });
    try {
      RunGame();
    } catch (const Stop&) {
    }
    return found;
  }
};

TEST_F(SoakChecksTest, AHealthyFrameAndItsLegalCornersPass) {
  struct Case {
    const char* name;
    std::function<Undo()> corrupt;
  };
  const Case cases[] = {
      {"the frame as played", [] { return Undo([] {}); }},
      // The shot pass kills after the turret pass: the turret goes next frame.
      {"a turret on an enemy killed this frame",
       [] {
         // Marks the first turret's parent dying with a count of zero, the state a kill in this
         // frame leaves. The checks must accept this state.
         CharaNode* parent = turretList.head->parent;
         return Both(Set(parent->state, kStateDying), Set(parent->stateCount, 0));
       }},
      {"a grenade on its landing update keeps its flight picture",
       [] { return Add(grenadeList, kStateActive, 2, 5, 1, 5); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts a fresh run from reset globals, because the previous run was stopped
    // mid-stage.
    ResetGlobals();
    EXPECT_EQ(CheckedAfter(c.corrupt), "");
  }
}

TEST_F(SoakChecksTest, EachKindOfFaultIsNamed) {
  struct Case {
    const char* name;
    std::function<Undo()> corrupt;
    const char* expected;  // a part of the finding
  };
  const Case cases[] = {
      {"a broken back link", [] { return Set(enemyList.head->next->prev, nullptr); },
       "enemyList: record 1 does not link back"},
      {"a list closed into a ring", [] { return Set(enemyList.tail->next, enemyList.head); },
       "does not link back"},
      {"a tail short of the end", [] { return Set(turretList.tail, turretList.head); },
       "turretList: the tail is not the last record"},
      {"an enemy in state 5", [] { return Set(enemyList.head->state, 5); },
       "enemyList record 0 (state 5, "},
      {"a wreck that is not the boss", [] { return Set(enemyList.head->state, kStateWreck); },
       "a wreck that is not the boss"},
      {"an enemy kind past 16", [] { return Set(enemyList.head->type, 17); },
       "type 17 outside 1..16"},
      {"an enemy left of the world", [] { return Set(enemyList.head->x, -1); },
       "x -1 outside 0..1474560"},
      {"a turret on a record not in the list", [] { return Set(turretList.head->parent, &stray); },
       "turretList record 0 (state 2, type "},
      {"a turret on an enemy dying for frames",
       [] {
         CharaNode* parent = turretList.head->parent;
         // A dying count of 2 means the parent has been dying for frames while its turret is still
         // in the list. The checks report this, unlike the zero count above.
         return Both(Set(parent->state, kStateDying), Set(parent->stateCount, 2));
       },
       "is in state 3, dying count 2"},
      {"a bullet kind past 6", [] { return Add(bulletList, kStateActive, 7, 0); },
       "type 7 outside 0..6"},
      {"a particle past its last frame", [] { return Add(effectList, kStateActive, 2, 8); },
       "frame 8 outside 0..7"},
      {"a blast waiting", [] { return Add(grenadeList, kStateNew, 2, 0, 2, 5); },
       "state 1 outside 2..2"},
      {"an enemy frame with no picture", [] { return Set(enemyList.head->frame, 9); },
       "is no picture"},
      {"an enemy frame past the table", [] { return Set(enemyList.head->frame, 2000); },
       "outside the table of 1024"},
      {"the tank on the line the edge holds it from",
       [] { return Set(player.rec.x, 16 * kFixed10); }, "tank: x 16384 outside"},
      {"a tank in play with no lives", [] { return Set(player.rec.lives(), 0); },
       "tank: lives 0 outside 1.."},
      {"energy above the gauge", [] { return Set(gs.energy, 5001); },
       "GameState: energy 5001 outside 0..5000"},
      {"the replay frame out of step", [] { return Set(gs.replayFrame, gs.replayFrame + 1); },
       "replayFrame 283 outside 282..282"},
      {"the unused shot entry in use", [] { return Set(shots.state[9], kShotFlying); },
       "shots entry 9: state (never used) 1"},
      {"a bomb blast past its end",
       [] {
         // Timer 81 is one past 80, the last blast frame the checks allow.
         return Both(Set(shots.state[kBombEntry], kShotBlast), Set(shots.timer[kBombEntry], 81));
       },
       "timer 81 outside 0..80"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetGlobals();
    const std::string found = CheckedAfter(c.corrupt);
    // Only a fragment is matched, so the finding may carry more detail; the whole text is printed
    // on failure.
    EXPECT_NE(found.find(c.expected), std::string::npos) << found;
  }
}

}  // namespace
