#include "bot/bot.h"

#include "actors/fixed_math.h"
#include "actors/world.h"
#include "bot/aim.h"
#include "bot/threat.h"
#include "platform/platform.h"
#include "player/shot_table.h"
#include "run/game_state.h"

namespace bot {
namespace {

constexpr int32_t kReplanFrames = 10;
constexpr int32_t kPerPixel = 100;       // cost of a pixel farther from the waypoint
constexpr int32_t kKeepAway = 60;        // pixels kept from an enemy's body
constexpr int32_t kLoseAim = 3000;       // cost of a strafe that spoils the aim
constexpr int32_t kTurnAllowance = 2000; // how much worse a turning move may be
constexpr int32_t kBodyRange = 120;      // pixels within which enemies block the model tank

int32_t Px(int64_t fixed) { return static_cast<int32_t>(fixed / 1024); }

int64_t Sq(int64_t v) { return v * v; }

}  // namespace

void Bot::NewStage() {
  stage_ = gs.stage;
  ground_.Build();
  paths_.Build(ground_);
  sight_.Forget();
  charging_ = false;
  sinceReplan_ = kReplanFrames;
}

void Bot::Plan() {
  paths_.ClearGoals();
  for (const SeenEnemy& e : sight_.enemies)
    if (e.alive) AddFiringGoals(ground_, paths_, e);
  paths_.Spread(sight_.tankX, sight_.tankY);
  if (paths_.StepsNear(sight_.tankX, sight_.tankY) < kFar) return;
  // No place to strike from can be reached: close in on whatever is left.
  for (const SeenEnemy& e : sight_.enemies)
    if (e.alive) AddApproachGoals(paths_, e);
  paths_.Spread(sight_.tankX, sight_.tankY);
}

int32_t Bot::GoalCost(const Point* path) const {
  if (!haveWaypoint_) return 0;
  int64_t best = -1;
  for (int t = 0; t < kHorizon; t++) {
    const int64_t d2 = Sq(path[t].x - wx_) + Sq(path[t].y - wy_);
    if (best < 0 || d2 < best) best = d2;
  }
  int32_t px = 0;
  while (Sq(static_cast<int64_t>(px + 1) * 1024) <= best) px++;
  return px * kPerPixel;
}

int32_t Bot::MoveCost(int move, bool special) {
  Point path[kHorizon];
  TankModel::Predict(ground_, bodies_, {sight_.tankX, sight_.tankY}, move, special, kHorizon, path);
  int64_t cost = Danger(sight_, path) + GoalCost(path);
  const Point& end = path[kHorizon - 1];
  for (const SeenEnemy& e : sight_.enemies) {
    if (!e.solid) continue;
    const int32_t keep = kKeepAway + (e.halfW > e.halfH ? e.halfW : e.halfH);
    const int64_t d2 = Sq(end.x - e.x) + Sq(end.y - e.y);
    if (d2 >= Sq(static_cast<int64_t>(keep) * 1024)) continue;
    int32_t d = 0;
    while (Sq(static_cast<int64_t>(d + 1) * 1024) <= d2) d++;
    cost += (keep - d) * kPerPixel * 2;
  }
  return cost > INT32_MAX ? INT32_MAX : static_cast<int32_t>(cost);
}

int Bot::BestMove(bool special, int32_t& cost) {
  int best = 0;
  cost = INT32_MAX;
  for (int m = 0; m < kMoves; m++) {
    const int32_t c = MoveCost(m, special);
    if (c < cost) {
      cost = c;
      best = m;
    }
  }
  return best;
}

int Bot::NextInput() {
  if (gs.stage != stage_ || gs.stageFrame < lastStageFrame_) NewStage();
  lastStageFrame_ = gs.stageFrame;
  // Nothing to steer: the tank is blowing up or not back yet, or the stage is over.
  if (gs.deathTimer != 0 || gs.startDelay > 0 || gs.clearCounter > 200 || gs.energy == 0) {
    sight_.Forget();
    charging_ = false;
    sinceReplan_ = kReplanFrames;
    return 0;
  }
  sight_.Look();
  // A copy: the tank's own gauges are read, never touched.
  CharaNode tank = player.rec;
  bodies_.clear();
  for (const SeenEnemy& e : sight_.enemies) {
    const int32_t reach = kBodyRange + (e.halfW > e.halfH ? e.halfW : e.halfH);
    if (e.solid && Px(e.x - tank.x) < reach && Px(tank.x - e.x) < reach && Px(e.y - tank.y) < reach &&
        Px(tank.y - e.y) < reach)
      bodies_.push_back({e.x / 1024, e.y / 1024, e.halfW, e.halfH, e.halfW == e.halfH});
  }
  if (++sinceReplan_ >= kReplanFrames) {
    Plan();
    sinceReplan_ = 0;
  }
  haveWaypoint_ = paths_.Waypoint(ground_, tank.x, tank.y, wx_, wy_);

  const int32_t turret = NormalizeAngle(tank.turretAngle());
  const bool bombIdle = shots.state[kBombEntry] == 0;
  const bool bombFlying = shots.state[kBombEntry] == 1;
  int32_t cost = 0;

  if (charging_) {
    // The turret is held still while charging: the bomb goes where it points.
    const Strike s = StrikeAlong(ground_, sight_, tank.x, tank.y, turret);
    if (s.bomb > 0) wantedCharge_ = s.charge;
    bool release = tank.charge() >= wantedCharge_ || tank.charge() >= kMaxCharge;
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
    if (release) {
      charging_ = false;
      return MovePad(move);
    }
    return MovePad(move) | kPadSpecial;
  }

  const Strike here = StrikeAlong(ground_, sight_, tank.x, tank.y, turret);
  if (bombIdle && here.bomb >= kBombWorth) {
    charging_ = true;
    wantedCharge_ = here.charge;
    return MovePad(BestMove(true, cost)) | kPadSpecial;
  }
  if (here.gun > 0 && !bombFlying) {
    // Strafe with the turret held, keeping the aim where the danger allows.
    int best = 0;
    int32_t bestCost = INT32_MAX;
    for (int m = 0; m < kMoves; m++) {
      Point path[kHorizon];
      TankModel::Predict(ground_, bodies_, {tank.x, tank.y}, m, false, 2, path);
      int32_t c = MoveCost(m, false);
      if (StrikeAlong(ground_, sight_, path[1].x, path[1].y, turret).gun == 0 && c < INT32_MAX - kLoseAim)
        c += kLoseAim;
      if (c < bestCost) {
        bestCost = c;
        best = m;
      }
    }
    return MovePad(best) | kPadFire;
  }

  // Turn the turret to the heading that strikes most.
  int32_t bestScore = 0, heading = -1;
  for (int32_t h = 0; h < 1024; h += 128) {
    const Strike s = StrikeAlong(ground_, sight_, tank.x, tank.y, h);
    const int32_t score = s.gun * 10 + (bombIdle && s.bomb >= kBombWorth ? s.bomb * 5 : 0);
    if (score > bestScore) {
      bestScore = score;
      heading = h;
    }
  }
  const int free = BestMove(false, cost);
  if (heading >= 0) {
    const int turn = MoveOfHeading(heading);
    if (MoveCost(turn, false) <= cost + kTurnAllowance) return MovePad(turn);
    // Danger first: dodge with the turret held where it is.
    return MovePad(free) | kPadFire;
  }
  return MovePad(free);
}

}  // namespace bot
