#include "bot/bot.h"

#include <algorithm>
#include <utility>

#include "actors/fixed_math.h"
#include "bot/aim.h"
#include "bot/int_math.h"
#include "platform/platform.h"
#include "player/shot_table.h"
#include "world/actor_lists.h"
#include "world/game_state.h"
#include "world/stage_clear.h"

namespace bot {
namespace {

constexpr int32_t kReplanFrames = 60;     // the longest a plan is kept
constexpr int32_t kRetryFrames = 8;       // frames between plans that lead nowhere
constexpr int32_t kPlanSlack = 24;        // pixels an enemy may move before the plan is redone
constexpr size_t kNearestFew = 6;         // enemies whose firing places are sought first
constexpr int kGoalFrames = 10;           // frames of the way that count toward the waypoint
constexpr int32_t kPerPixel = 100;        // cost of a pixel farther from the waypoint
constexpr int32_t kKeepAway = 60;         // pixels kept from an enemy's body
constexpr int32_t kEdgeRoom = 48;         // pixels kept from the world's edge
constexpr int32_t kLoseAim = 3000;        // cost of a strafe that spoils the aim
constexpr int32_t kTurnAllowance = 2000;  // how much worse a turning move may be
constexpr int32_t kBodyRange = 120;       // pixels within which enemies block the model tank

int32_t Px(int64_t fixed) { return static_cast<int32_t>(ToPixels(fixed)); }
int32_t Size(const SeenEnemy& e) { return e.halfW > e.halfH ? e.halfW : e.halfH; }

}  // namespace

void Bot::NewStage() {
  stage_ = gs.stage;
  ground_.Build();
  paths_.Build(ground_);
  sight_.Forget();
  charging_ = false;
  sinceReplan_ = kReplanFrames;
}

bool Bot::PlanStale() const {
  if (sinceReplan_ >= kReplanFrames) return true;
  // Off the ways laid (or none led anywhere): try again now and then.
  if (paths_.StepsNear(sight_.tankX, sight_.tankY) >= kFar) return sinceReplan_ >= kRetryFrames;
  size_t k = 0;
  for (const SeenEnemy& e : sight_.enemies) {
    if (!e.alive) continue;
    if (k >= plannedFor_.size()) return true;
    const Point& p = plannedFor_[k++];
    if (Abs(Px(e.x - p.x)) > kPlanSlack || Abs(Px(e.y - p.y)) > kPlanSlack) return true;
  }
  return k != plannedFor_.size();
}

void Bot::Plan() {
  plannedFor_.clear();
  for (const SeenEnemy& e : sight_.enemies)
    if (e.alive) plannedFor_.push_back({e.x, e.y});
  // The nearest few enemies as the crow flies are usually the ones to go for;
  // failing them, any; failing that, close in on whatever is left.
  std::vector<std::pair<int64_t, size_t>> byDistance;
  for (size_t i = 0; i < sight_.enemies.size(); i++) {
    const SeenEnemy& e = sight_.enemies[i];
    if (e.alive) byDistance.push_back({Sq(e.x - sight_.tankX) + Sq(e.y - sight_.tankY), i});
  }
  std::sort(byDistance.begin(), byDistance.end());
  for (size_t most : {kNearestFew, byDistance.size()}) {
    paths_.ClearGoals();
    for (size_t k = 0; k < byDistance.size() && k < most; k++)
      AddFiringGoals(ground_, paths_, sight_.enemies[byDistance[k].second]);
    paths_.Spread(sight_.tankX, sight_.tankY);
    if (paths_.StepsNear(sight_.tankX, sight_.tankY) < kFar) return;
  }
  for (const auto& [d, i] : byDistance) AddApproachGoals(paths_, sight_.enemies[i]);
  paths_.Spread(sight_.tankX, sight_.tankY);
}

void Bot::Look() {
  sight_.Look();
  threats_.Gather(sight_);
  bodies_.clear();
  for (const SeenEnemy& e : sight_.enemies) {
    const int32_t reach = kBodyRange + Size(e);
    if (e.solid && Abs(Px(e.x - sight_.tankX)) < reach && Abs(Px(e.y - sight_.tankY)) < reach)
      bodies_.push_back({ToPixels(e.x), ToPixels(e.y), e.halfW, e.halfH});
  }
  weighed_[0] = weighed_[1] = false;
}

int32_t Bot::Dodge(const Way& way, int move, bool special) {
  // Hit if held all the way: the best of turning off after a few frames.
  int32_t best = way.danger;
  Point path[kHorizon];
  for (int t = 0; t < kTurnFrame; t++) path[t] = way.path[t];
  for (int m = 0; m < kMoves; m++) {
    if (m == move) continue;
    TankModel::Predict(ground_, bodies_, path[kTurnFrame - 1], m, special, kHorizon - kTurnFrame,
                       path + kTurnFrame);
    const int32_t d = threats_.Danger(path);
    if (d < best) best = d;
  }
  return best;
}

const Bot::Way* Bot::Weigh(bool special) {
  Way* ways = ways_[special];
  if (weighed_[special]) return ways;
  weighed_[special] = true;
  bool anySafe = false;
  for (int m = 0; m < kMoves; m++) {
    Way& w = ways[m];
    TankModel::Predict(ground_, bodies_, {sight_.tankX, sight_.tankY}, m, special, kHorizon,
                       w.path);
    w.danger = threats_.None() ? 0 : threats_.Danger(w.path);
    anySafe = anySafe || w.danger < kHitCost / kHorizon;
  }
  // Every way held straight is hit: look for a way out that turns.
  if (!anySafe)
    for (int m = 0; m < kMoves; m++) ways[m].danger = Dodge(ways[m], m, special);
  for (int m = 0; m < kMoves; m++) {
    Way& w = ways[m];
    const Point& end = w.path[kGoalFrames - 1];
    // Keep off enemies: from close in their shots leave no time to dodge.
    int64_t risk = w.danger;
    for (const SeenEnemy& e : sight_.enemies) {
      if (!e.solid) continue;
      const int32_t keep = kKeepAway + Size(e);
      const int64_t d2 = Sq(end.x - e.x) + Sq(end.y - e.y);
      if (d2 < Sq(ToFixed(keep))) risk += (keep - ToPixels(Root(d2))) * kPerPixel * 2;
    }
    w.risk = risk > INT32_MAX ? INT32_MAX : static_cast<int32_t>(risk);
    int64_t cost = risk;
    if (haveWaypoint_) {
      int64_t best = INT64_MAX;
      for (int t = 0; t < kGoalFrames; t++) {
        const int64_t d2 = Sq(w.path[t].x - wx_) + Sq(w.path[t].y - wy_);
        if (d2 < best) best = d2;
      }
      cost += ToPixels(Root(best)) * kPerPixel;
    }
    // Room to dodge: not pinned against the world's edge.
    for (int32_t d : {Px(end.x), Px(end.y), kWorldWidth - Px(end.x), kWorldHeight - Px(end.y)})
      if (d < kEdgeRoom) cost += (kEdgeRoom - d) * kPerPixel;
    w.cost = cost > INT32_MAX ? INT32_MAX : static_cast<int32_t>(cost);
  }
  return ways;
}

template <class Extra>
int Bot::BestMove(bool special, int32_t& cost, Extra extra) {
  int best = 0;
  cost = INT32_MAX;
  const Way* ways = Weigh(special);
  for (int m = 0; m < kMoves; m++) {
    const int64_t c = static_cast<int64_t>(ways[m].cost) + extra(m, ways[m]);
    if (c < cost) {
      cost = static_cast<int32_t>(c);
      best = m;
    }
  }
  return best;
}

int Bot::BestMove(bool special, int32_t& cost) {
  return BestMove(special, cost, [](int, const Way&) { return 0; });
}

int Bot::Charging() {
  // The turret is held still while charging: the bomb goes where it points.
  CharaNode tank = player.rec;
  const Strike s = StrikeAlong(ground_, sight_, tank.x, tank.y, NormalizeAngle(tank.turretAngle()));
  if (s.bomb > 0) wantedCharge_ = s.charge;
  bool release = tank.charge() >= wantedCharge_ || tank.charge() >= kMaxCharge;
  int32_t cost = 0;
  int move = BestMove(true, cost);
  if (!release && cost >= kHitCost / kHorizon) {
    // Too slow to get out of the way with the key held: let go.
    int32_t free = 0;
    const int m = BestMove(false, free);
    if (free < cost) {
      release = true;
      move = m;
    }
  }
  if (!release) return MovePad(move) | kPadSpecial;
  charging_ = false;
  return MovePad(move);
}

int Bot::NextInput() {
  if (gs.stage != stage_) NewStage();
  // Nothing to steer: the tank is blowing up or not back yet, or the stage is over.
  if (gs.deathTimer != 0 || gs.startDelay > 0 || gs.clearCounter > kClearPlayFrames ||
      gs.energy == 0) {
    sight_.Forget();
    charging_ = false;
    sinceReplan_ = kReplanFrames;
    return 0;
  }
  Look();
  ++sinceReplan_;
  if (PlanStale()) {
    Plan();
    sinceReplan_ = 0;
  }
  // A copy: the tank's own gauges are read, never touched.
  CharaNode tank = player.rec;
  haveWaypoint_ = paths_.Waypoint(ground_, tank.x, tank.y, wx_, wy_);
  if (charging_) return Charging();

  const int32_t turret = NormalizeAngle(tank.turretAngle());
  const bool bombIdle = shots.state[kBombEntry] == kShotFree;
  const bool bombFlying = shots.state[kBombEntry] == kShotFlying;
  int32_t cost = 0;
  const Strike here = StrikeAlong(ground_, sight_, tank.x, tank.y, turret);
  if (bombIdle && here.bomb >= kBombWorth) {
    charging_ = true;
    wantedCharge_ = here.charge;
    return MovePad(BestMove(true, cost)) | kPadSpecial;
  }
  if (here.gun > 0 && !bombFlying) {
    // Strafe with the turret held, keeping the aim where the danger allows.
    const int move = BestMove(false, cost, [&](int, const Way& w) {
      return StrikeAlong(ground_, sight_, w.path[1].x, w.path[1].y, turret).gun == 0 ? kLoseAim : 0;
    });
    return MovePad(move) | kPadFire;
  }

  // Turn the turret to the heading that strikes most.
  int32_t bestScore = 0, heading = -1;
  for (int32_t h = 0; h < kFullTurn; h += kEighthTurn) {
    const Strike s = StrikeAlong(ground_, sight_, tank.x, tank.y, h);
    const int32_t score = s.gun * 10 + (bombIdle && s.bomb >= kBombWorth ? s.bomb * 5 : 0);
    if (score > bestScore) {
      bestScore = score;
      heading = h;
    }
  }
  const int free = BestMove(false, cost);
  if (heading >= 0) {
    // Turning means driving that way a few frames: only danger may forbid it.
    const Way* ways = Weigh(false);
    const int turn = MoveOfHeading(heading);
    int32_t safest = INT32_MAX;
    // While the bomb flies the guns are silent: no driving into enemies to aim.
    auto risk = [&](const Way& w) { return bombFlying ? w.risk : w.danger; };
    for (int m = 0; m < kMoves; m++) safest = std::min(safest, risk(ways[m]));
    if (risk(ways[turn]) <= safest + kTurnAllowance) return MovePad(turn);
    // Danger first: dodge with the turret held where it is.
    return MovePad(free) | kPadFire;
  }
  return MovePad(free);
}

}  // namespace bot
