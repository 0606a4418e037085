/*
 * Checks the game's global state after one frame and keeps the first thing found out of range.
 * CheckRunFrame checks the counters and the tank first. Then, for each actor list, CheckLinks
 * walks the links before any record's fields are read, and the walk stops at the first list that
 * fails. After the lists come the shot table and the terrain links. One Findings object passes
 * through every check: At sets the place that prefixes a message, and only the first failure is
 * kept. Checks made later may still run, but their messages are dropped. The Picture checks also
 * prove that the sprite index the renderer would use lands on a loaded image.
 */
#include "invariants.h"

#include <cinttypes>
#include <cstdarg>
#include <cstdio>

#include "actors/blast.h"
#include "assets/shot_catalogue.h"
#include "assets/sprites.h"
#include "enemies/bullet_radius.h"
#include "enemies/enemy_common.h"
#include "enemies/grenade_rules.h"
#include "enemies/turret_kinds.h"
#include "frame/replay.h"
#include "platform/headless/headless.h"
#include "player/death.h"
#include "player/player.h"
#include "player/shot_table.h"
#include "player/tank_weapons.h"
#include "run/run_game.h"
#include "world/actor_lists.h"
#include "world/fixed10.h"
#include "world/game_state.h"
#include "world/stage_clear.h"
#include "world/stage_data.h"
#include "world/terrain.h"

namespace {

// More records than this in one list means a cycle or a runaway spawner.
constexpr int kListLimit = 100000;
constexpr int32_t kTimerWrap = 65535;  // enemy, turret and bullet timers
constexpr int32_t kShortWrap = 255;    // grenade and bomb timers

// Formats into a fixed 256-byte buffer; vsnprintf truncates a longer message instead of writing
// past the buffer.
std::string Format(const char* format, ...) {
  char text[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return text;
}

// Keeps the first finding, with the place it was found; a check that holds
// costs no formatting.
class Findings {
 public:
  // Sets the place that prefixes later failures. A null list gives no prefix, a negative index
  // names only the list, a null node names an entry of a table, and a node adds its state, type
  // and frame.
  void At(const char* list, int index, const CharaNode* node) {
    list_ = list;
    index_ = index;
    node_ = node;
  }
  void Range(const char* field, int64_t value, int64_t lowest, int64_t highest) {
    if (value < lowest || value > highest)
      Fail(Format("%s %" PRId64 " outside %" PRId64 "..%" PRId64, field, value, lowest, highest));
  }
  void Expect(bool holds, const char* what) {
    if (!holds) Fail(what);
  }
  // The prefix is built from the place set when the failure happens, so callers must call At
  // before checking each record.
  void Fail(const std::string& what) {
    if (first_.empty()) first_ = Where() + what;
  }
  const std::string& First() const { return first_; }

 private:
  std::string Where() const {
    if (!list_) return "";
    if (index_ < 0) return Format("%s: ", list_);
    if (!node_) return Format("%s entry %d: ", list_, index_);
    return Format("%s record %d (state %d, type %d, frame %d): ", list_, index_, node_->state,
                  node_->type, node_->frame);
  }
  std::string first_;
  const char* list_ = nullptr;
  int index_ = 0;
  const CharaNode* node_ = nullptr;
};

// prev and next agree, the tail is the last record, and the walk ends.
template <class List>
int CheckLinks(Findings& f, const char* name, const List& list) {
  // Clears the place, because the link messages name the list themselves and would otherwise get a
  // stale prefix from the previous list.
  f.At(nullptr, 0, nullptr);
  int count = 0;
  // `before` trails p by one record. It starts null because the head's prev must be null.
  const auto* before = decltype(list.head)(nullptr);
  for (const auto* p = list.head; p; before = p, p = p->next) {
    if (p->prev != before) {
      f.Fail(Format("%s: record %d does not link back to the record before it", name, count));
      return count;
    }
    // The cap ends a walk that would otherwise never finish, and the count found so far is still
    // returned.
    if (++count > kListLimit) {
      f.Fail(Format("%s: more than %d records, a cycle or a runaway", name, kListLimit));
      return count;
    }
  }
  // After the walk, `before` is the last record, or null for an empty list, so an empty list must
  // have a null tail.
  if (list.tail != before) f.Fail(Format("%s: the tail is not the last record", name));
  return count;
}

// The picture the renderer would pick from `table` at `index`.
template <int N>
void Picture(Findings& f, const char* table, const int (&sprites)[N], int64_t index) {
  // The bounds are tested before the table is indexed, so a bad index is reported instead of read.
  if (index < 0 || index >= N)
    f.Fail(Format("%s index %" PRId64 " outside the table of %d", table, index, N));
  else if (!headless::ImageValid(sprites[index]))
    f.Fail(Format("%s[%" PRId64 "] is no picture", table, index));
}

void InsideWorld(Findings& f, const CharaNode& n) {
  // Positions are compared with the world size converted by ToFixed, and both edges count as
  // inside.
  f.Range("x", n.x, 0, ToFixed(int64_t{gs.worldWidth}));
  f.Range("y", n.y, 0, ToFixed(int64_t{gs.worldHeight}));
}

bool InEnemyList(const CharaNode* node) {
  int walked = 0;
  // The walk is bounded by kListLimit, so it ends even if enemyList does not.
  for (const CharaNode* e = enemyList.head; e && walked < kListLimit; e = e->next, walked++)
    if (e == node) return true;
  return false;
}

void CheckEnemy(Findings& f, const CharaNode& e) {
  f.Range("type", e.type, 1, kEnemyKinds);
  f.Range("state", e.state, kStateNew, kStateWreck);
  f.Expect(e.state != kStateWreck || e.type == kBossKind, "a wreck that is not the boss");
  // Active: 0 until the start delay is over, then 1. Dying: the kill sets 0
  // and each dying update adds 1; the one past kDyingUpdates removes it or,
  // for the boss, leaves its wreck.
  if (e.state == kStateNew) f.Range("stateCount", e.stateCount, 0, 0);
  if (e.state == kStateActive) f.Range("stateCount", e.stateCount, 0, 1);
  if (e.state == kStateDying) f.Range("stateCount", e.stateCount, 0, kDyingUpdates);
  if (e.state == kStateWreck)
    f.Range("stateCount", e.stateCount, kDyingUpdates + 1, kDyingUpdates + 1);
  f.Range("timer", e.timer, 0, kTimerWrap - 1);
  InsideWorld(f, e);
  // Each kind has 16 picture slots: type 3 at frame 5 reads enemySprites[53].
  Picture(f, "enemySprites", enemySprites, int64_t{e.type} * 16 + e.frame);
}

void CheckTurret(Findings& f, const CharaNode& t) {
  f.Range("type", t.type, 1, kTurretKinds);
  f.Range("state", t.state, kStateNew, kStateActive);
  f.Range("timer", t.timer, 0, kTimerWrap - 1);
  // A null parent, or one that is not a record of enemyList, is reported, and the rest of the
  // check is skipped because the parent cannot safely be read.
  if (!t.parent || !InEnemyList(t.parent)) {
    f.Fail("its parent is not in enemyList");
    return;
  }
  // The turret pass removes a turret whose parent is dying, before the shot
  // pass can kill that parent; so only a parent killed in this frame's shot
  // pass (dying, not yet counted) may still carry one.
  const CharaNode& p = *t.parent;
  if (!(p.state == kStateActive || (p.state == kStateDying && p.stateCount == 0)))
    f.Fail(Format("its parent (type %d) is in state %d, dying count %d", p.type, p.state,
                  p.stateCount));
  Picture(f, "turretSprites", turretSprites, int64_t{t.type} * 16 + t.frame);
}

void CheckBullet(Findings& f, const CharaNode& b) {
  f.Range("type", b.type, 0, kBulletTypes - 1);
  f.Range("state", b.state, kStateNew, kStateActive);
  // A type out of range has already been reported; returning here keeps it from indexing
  // kBulletRadius and bulletSprites.
  if (b.type < 0 || b.type >= kBulletTypes) return;
  // Every bullet has had its first update by the end of the frame it was made in.
  f.Range("hitW", b.hitW, kBulletRadius[b.type], kBulletRadius[b.type]);
  f.Range("frame", b.frame, 0, 4);
  f.Range("timer", b.timer, 0, kTimerWrap - 1);
  if (b.type == 0 || b.type == 6) f.Range("speedNow", b.speedNow(), 0, b.speed);
  Picture(f, "bulletSprites", bulletSprites, int64_t{b.type} * 16 + b.frame);
}

void CheckEffect(Findings& f, const CharaNode& e) {
  // The number of explosion kinds is the length of kExplosionRuns, so adding a row there widens
  // the allowed type range.
  constexpr int kTypes = sizeof kExplosionRuns / sizeof kExplosionRuns[0];
  f.Range("type", e.type, 0, kTypes - 1);
  f.Range("state", e.state, kStateNew, kStateActive);
  if (e.type < 0 || e.type >= kTypes) return;
  const int32_t frames = kExplosionRuns[e.type].frames;
  f.Range("frame", e.frame, 0, frames - 1);
  f.Range("cycles", e.cycles, 0, frames - 1);
  f.Range("age", e.age, 0, 256);
  Picture(f, "explosionSprites", explosionSprites, int64_t{e.type} * 16 + e.frame);
}

void CheckItem(Findings& f, const CharaNode& i) {
  f.Expect(i.state == kStateNew || i.state == kStateDying,
           "state neither 1 (lying) nor 3 (picked up)");
  // A lying item shows frames 0..15 and a picked-up one shows 16..24. The frame is the index into
  // itemSprites directly, with no per-type row.
  f.Range("frame", i.frame, i.state == kStateDying ? 16 : 0, i.state == kStateDying ? 24 : 15);
  Picture(f, "itemSprites", itemSprites, i.frame);
}

void CheckGrenade(Findings& f, const CharaNode& g) {
  f.Range("type", g.type, 1, 2);
  f.Range("timer", g.timer, 0, kShortWrap - 1);
  if (g.type == 1) {
    f.Range("state", g.state, kStateNew, kStateActive);
    f.Range("frame", g.frame, 0, 5);
    if (g.state == kStateActive) f.Range("range", g.range(), kGrenadeShortest, kGrenadeLongest);
    Picture(f, "grenadeSprites", grenadeSprites, g.frame);
  } else if (g.type == 2) {
    // The landing update leaves timer 1 and the flight picture; the blast's
    // own updates count 2 on and show frames 0..3, drawn on even counts.
    f.Range("state", g.state, kStateActive, kStateActive);
    // For a blast, this narrows the shared timer check above to 1..kGrenadeBlastFrames.
    f.Range("timer", g.timer, 1, kGrenadeBlastFrames);
    f.Range("frame", g.frame, 0, g.timer == 1 ? 5 : 3);
    f.Range("blastStep", g.blastStep(), kBlastFirstStep, kBlastLastStep);
    // Only even counts are drawn, so only those need a picture; the landing update's timer 1 is
    // skipped.
    if (g.timer % 2 == 0) Picture(f, "grenadeBlastSprites", grenadeBlastSprites, g.frame);
  }
}

template <class Check>
int CheckList(Findings& f, const char* name, const cChara& list, Check check) {
  // The fields are read only when the links are intact. The count is returned even on failure, so
  // the list's size is still recorded.
  const int count = CheckLinks(f, name, list);
  if (!f.First().empty()) return count;
  int index = 0;
  // The loop stops at the first failure, which leaves the place set to the failing record.
  for (const CharaNode* p = list.head; p && f.First().empty(); p = p->next, index++) {
    f.At(name, index, p);
    check(f, *p);
  }
  return count;
}

int CheckShots(Findings& f) {
  int live = 0;
  // Every entry is visited. `live` counts those that are not free, and CheckRunFrame reports it as
  // the kShots size.
  for (int i = 0; i < kShotEntries; i++) {
    f.At("shots", i, nullptr);
    const int32_t state = shots.state[i];
    live += state != kShotFree ? 1 : 0;
    f.Expect(state == kShotFree || state == kShotFlying || state == kShotBlast,
             "state neither 0, 1 nor 3");
    // The entry right after the bomb's must always stay free.
    if (i == kBombEntry + 1) f.Range("state (never used)", state, kShotFree, kShotFree);
    // The entries before kBombEntry are gun shots: type 0 only, frame 1 in flight and frames 5..7
    // in the blast.
    if (i < kBombEntry && state != kShotFree) {
      f.Range("type", shots.type[i], 0, 0);
      const bool flying = state == kShotFlying;
      f.Range("frame", shots.frame[i], flying ? 1 : 5, flying ? 1 : 7);
      Picture(f, "shotSprites", shotSprites, int64_t{shots.type[i]} * 16 + shots.frame[i]);
    }
  }
  const int b = kBombEntry;
  f.At("shots (bomb)", b, nullptr);
  if (shots.state[b] == kShotFlying) {
    f.Range("frame", shots.frame[b], 1, 5);
    f.Range("timer", shots.timer[b], 0, kShortWrap - 1);
    // The bomb's pictures sit at fixed offsets in shotSprites: flight at 32+frame, blast at
    // 48+frame, and the target mark at 16.
    Picture(f, "shotSprites", shotSprites, 32 + int64_t{shots.frame[b]});
  } else if (shots.state[b] == kShotBlast) {
    f.Range("frame", shots.frame[b], 0, 3);
    f.Range("timer", shots.timer[b], 0, kBombBlastFrames);
    f.Range("range (growth step)", shots.range[b], kBlastFirstStep, kBlastLastStep);
    Picture(f, "shotSprites", shotSprites, 48 + int64_t{shots.frame[b]});
  } else if (player.rec.charge() > kLaunchCharge) {
    Picture(f, "shotSprites (target mark)", shotSprites, 16);
  }
  return live;
}

void CheckTank(Findings& f) {
  f.At("tank", -1, nullptr);
  CharaNode& tank = player.rec;
  // The tank lives in player.rec and not in the player's list, so that list must be empty.
  f.Expect(!player.head && !player.tail, "the player's list is not empty");
  // A step is held back from either edge by the clearance, strictly.
  f.Range("x", tank.x, kTankClearance + 1, ToFixed(int64_t{gs.worldWidth}) - kTankClearance - 1);
  f.Range("y", tank.y, kTankClearance + 1, ToFixed(int64_t{gs.worldHeight}) - kTankClearance - 1);
  f.Range("hitW", tank.hitW, kTankHitSize, kTankHitSize);
  f.Range("hitH", tank.hitH, kTankHitSize, kTankHitSize);
  // At least one life is required only when stage is nonzero and no death timer runs; otherwise 0
  // lives is allowed.
  f.Range("lives", tank.lives(), gs.stage != 0 && gs.deathTimer == 0 ? 1 : 0, INT32_MAX);
  f.Range("hullAngle", tank.hullAngle(), 0, 1023);
  f.Range("turretAngle", tank.turretAngle(), 0, 1023);
  f.Range("aimAngle", tank.aimAngle(), 0, 1023);
  f.Range("charge", tank.charge(), kRestCharge, kFullCharge);
  f.Range("dirX", tank.dirX, -1, 1);
  f.Range("dirY", tank.dirY, -1, 1);
  // Both tank pictures, slots 0 and 1, are required every frame.
  Picture(f, "playerSprites", playerSprites, 0);
  Picture(f, "playerSprites", playerSprites, 1);
}

// Checks each GameState field against a table of bounds with one loop. Bounds that depend on other
// fields, such as fastForwardPhase on fastForward, are worked out when the table is built.
void CheckCounters(Findings& f, int32_t runFrames) {
  f.At("GameState", -1, nullptr);
  struct Counter {
    const char* name;
    int64_t value, lowest, highest;
  };
  // replayFrame must equal kReplayStart plus runFrames exactly, so after frame 100 of a run it is
  // kReplayStart+100. stageFrame may be anywhere in 1..runFrames.
  const Counter counters[] = {
      {"difficulty", gs.difficulty, kEasy, kInsane},
      {"playMode", gs.playMode, kPlayNormal, kPlayStageSelect},
      {"selectRank", gs.selectRank, 0, kMaxSelectRank},
      {"stage", gs.stage, 0, kStageCount},
      {"energy", gs.energy, 0, kFullEnergy},
      {"clearCounter", gs.clearCounter, 0, kClearLastFrame + 1},
      {"deathTimer", gs.deathTimer, 0, kDeathFrames + 1},
      {"startDelay", gs.startDelay, 0, kRespawnDelay},
      {"respawnGrace", gs.respawnGrace, 0, kRespawnGrace},
      {"fastForward", gs.fastForward, 0, 1},
      {"fastForwardPhase", gs.fastForwardPhase, 0, gs.fastForward ? kFastForwardCycle - 1 : 0},
      {"gunCooldown", gs.gunCooldown, 0, kGunCooldown},
      {"gun2Cooldown", gs.gun2Cooldown, 0, kGunCooldown},
      {"runResult", gs.runResult, kRunAbandoned, kRunCompleted},
      {"energyOut", gs.energyOut, 0, 1},
      {"stageExit", gs.stageExit, 0, 1},
      {"score", gs.score, 0, INT32_MAX},
      {"extendPoints", gs.extendPoints, 0, INT32_MAX},
      {"enemyCount", gs.enemyCount, 0, kSpawnRows},
      {"replayFrame", gs.replayFrame, kReplayStart + int64_t{runFrames},
       kReplayStart + int64_t{runFrames}},
      {"stageFrame", gs.stageFrame, 1, runFrames},
      {"worldWidth", gs.worldWidth, kWorldWidth, kWorldWidth},
      {"worldHeight", gs.worldHeight, kWorldHeight, kWorldHeight},
      {"windowClosing", gs.windowClosing, 0, 0},
  };
  for (const Counter& c : counters) f.Range(c.name, c.value, c.lowest, c.highest);
  for (int d = 0; d < kDifficultyCount; d++)
    f.Range("reachedStage", gs.reachedStage[d], 0, kStageCount);
}

}  // namespace

// The names are indexed by SoakList. `list` is not bounds-checked, so it must lie in
// 0..kSoakLists-1.
const char* SoakListName(int list) {
  static const char* const kNames[kSoakLists] = {"enemyList",  "turretList", "bulletList",
                                                 "effectList", "itemList",   "grenadeList",
                                                 "shot table"};
  return kNames[list];
}

std::string CheckRunFrame(int32_t runFrames, ListSizes& sizes) {
  // Sizes are reset first, so lists never reached after an early failure report 0.
  sizes = ListSizes();
  Findings f;
  CheckCounters(f, runFrames);
  CheckTank(f);
  // A list found broken is not walked again: it may not end.
  struct Walk {
    SoakList list;
    const cChara& chara;
    void (*check)(Findings&, const CharaNode&);
  };
  const Walk walks[] = {
      {kEnemies, enemyList, CheckEnemy},   {kTurrets, turretList, CheckTurret},
      {kBullets, bulletList, CheckBullet}, {kEffects, effectList, CheckEffect},
      {kItems, itemList, CheckItem},       {kGrenades, grenadeList, CheckGrenade},
  };
  // Each list's size is stored before the result is tested, so the failing list's count is kept
  // too.
  for (const Walk& w : walks) {
    sizes.count[w.list] = CheckList(f, SoakListName(w.list), w.chara, w.check);
    if (!f.First().empty()) return f.First();
  }
  // The shot table is a fixed array and not a linked list, so it has no link walk.
  sizes.count[kShots] = CheckShots(f);
  // Terrain gets only the link check; the blocks' fields are not examined.
  CheckLinks(f, "terrain", terrain);
  return f.First();
}
