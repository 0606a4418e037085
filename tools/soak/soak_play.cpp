#include "soak_play.h"

#include <unistd.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <vector>

#include "actors/random.h"
#include "assets/assets.h"
#include "assets/data_folder.h"
#include "assets/title_layout.h"
#include "common/fresh_game.h"
#include "input_styles.h"
#include "menu_driver.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "run/run_game.h"
#include "run/state_hash.h"
#include "shell/program.h"
#include "world/game_state.h"
#include "world/stage_clear.h"
#include "world/stage_data.h"

namespace {

// Runs of one stage-select case; loading the pictures for each case costs
// about as much as a run.
constexpr int kSelectRuns = 3;
// Result screens take at most 800 frames and a menu choice a few hundred.
constexpr int64_t kScreenFramesPerRun = 2000;

// One run of a session: the choice on the menu, and how the player leaves it.
struct SessionStep {
  MenuChoice choice;
  int32_t leaveAt = 0;  // Space (or Esc) on this frame of the run; 0: play it out
  bool quit = false;    // Esc rather than Space
};

// Thrown from inside the game's loops to end a case at its first failure.
struct Stop {};

struct Live {
  char line[256] = "";
  int64_t frame = 0;
};
Live live;

void WriteAll(const char* text) {
  size_t left = std::strlen(text);
  while (left > 0) {
    const ssize_t n = write(2, text, left);
    if (n <= 0) return;
    text += n;
    left -= static_cast<size_t>(n);
  }
}

class CasePlay {
 public:
  CasePlay(const SoakCase& c, const SoakOptions& o)
      : case_(c), options_(o), fastForward_(MixSeed(c.seed, 2)), driver_(MixSeed(c.seed, 3)) {}

  CaseResult Play() {
    try {
      if (case_.kind == CaseKind::kSelect)
        PlaySelect();
      else
        PlaySession();
    } catch (const Stop&) {
    }
    WatchRunFrames(nullptr);
    headless::OnFlip(nullptr);
    result_.screenFrames = headless::FlipCount() - drawnRunFrames_;
    return result_;
  }

 private:
  int64_t CaseFrame() const { return result_.runFrames + headless::FlipCount() - drawnRunFrames_; }

  [[noreturn]] void Fail(const std::string& what) {
    result_.failure = what;
    result_.failedAt = CaseFrame();
    char where[64] = "menu or result screen";
    if (inRun_) std::snprintf(where, sizeof where, "run %d frame %d", result_.runs, runFrame_);
    result_.where = where;
    throw Stop();
  }

  void SetRunInput() {
    const bool q = fastForward_.Next();
    headless::SetKey(kKeyQ, q);
    // Q also reports on the pad, where a run folds it into the bomb key.
    headless::SetPad(pad_() | (q ? kPadQ : 0));
  }

  void ReleaseAll() {
    headless::SetPad(0);
    for (int key : {kKeyQ, kKeySpace}) headless::SetKey(key, false);
  }

  // The end of every frame of a run.
  void RunFrame() {
    if (!inRun_) StartRun();
    runFrame_++;
    result_.runFrames++;
    if (gs.fastForwardPhase == 0) drawnRunFrames_++;
    live.frame = CaseFrame();
    ListSizes sizes;
    const std::string broken = CheckRunFrame(runFrame_, sizes);
    if (!broken.empty()) Fail(broken);
    for (int i = 0; i < kSoakLists; i++)
      result_.peak.count[i] = std::max(result_.peak.count[i], sizes.count[i]);
    // Nothing reads them here; unread they would grow for ever.
    headless::ClearSoundLog();
    headless::ClearMusicLog();

    result_.highestStage = std::max(result_.highestStage, gs.stage);
    // The bonus screen over: on to the next stage, or the run completed.
    if (gs.stageExit && gs.clearCounter > kClearLastFrame &&
        (gs.stage != 0 || gs.runResult == kRunCompleted))
      result_.stagesCleared++;
    if (gs.stage == 0) {
      result_.hash = FoldHash(result_.hash, StateHash());
      if (!abandoned_ && gs.runResult == kRunAbandoned)
        Fail("the run ended by itself with runResult 0");
      int& ending = abandoned_                     ? result_.abandoned
                    : gs.runResult == kRunGameOver ? result_.gameOvers
                                                   : result_.completions;
      ending++;
      inRun_ = false;
      ReleaseAll();
    } else if (runFrame_ >= options_.runFrames || (leaveAt_ > 0 && runFrame_ >= leaveAt_)) {
      // Esc also ends the program once the run is over.
      abandoned_ = true;
      quitting_ = quitAtLeave_;
      headless::SetKey(quitting_ ? kKeyEsc : kKeySpace, true);
    } else {
      SetRunInput();
    }
  }

  void StartRun() {
    inRun_ = true;
    abandoned_ = false;
    runFrame_ = 0;
    result_.runs++;
    leaveAt_ = 0;
    if (case_.kind != CaseKind::kSession) return;
    // The menu must have started what the player chose.
    const MenuChoice& goal = plan_[step_].choice;
    leaveAt_ = plan_[step_].leaveAt;
    quitAtLeave_ = plan_[step_].quit;
    static const int kModes[] = {kPlayNormal, kPlayReplay, kPlayStageSelect, kPlayNormal};
    const int mode = kModes[goal.kind], stage = StageStarted(goal, reachedSeen_);
    if (goal.kind == MenuChoice::kEnd || gs.playMode != mode || gs.stage != stage ||
        gs.difficulty != goal.difficulty) {
      char text[160];
      std::snprintf(text, sizeof text,
                    "the menu started mode %d stage %d on %s; "
                    "the player chose mode %d stage %d on %s",
                    gs.playMode, gs.stage, DifficultyName(gs.difficulty), mode, stage,
                    DifficultyName(goal.difficulty));
      Fail(text);
    }
    driver_.Aim(plan_[++step_].choice);
  }

  // A style may read the game, so it starts with the game.
  void FreshStart() {
    FreshGame();
    SetDataFolder(options_.dataFolder);
    pad_ = InputStyleAt(case_.style).make(MixSeed(case_.seed, 1));
  }

  // Runs one after another, as the program plays them, without the menu.
  void PlaySelect() {
    FreshStart();
    LoadAssets();
    WatchRunFrames([this]() { RunFrame(); });
    for (int run = 0; run < kSelectRuns; run++) {
      gs.difficulty = case_.difficulty;
      gs.stage = case_.stage;
      gs.playMode = kPlayStageSelect;
      gs.selectRank = case_.lank;
      SetRunInput();
      SeedRunRandom();
      RunGame();
    }
  }

  std::vector<SessionStep> MakePlan(SoakRandom& r) const {
    std::vector<SessionStep> plan(1);
    plan[0].choice.difficulty = case_.difficulty;
    plan[0].choice.garbage = r.Between(0, 60);
    for (int more = r.Between(0, 2); more > 0; more--) {
      MenuChoice c;
      c.kind = static_cast<MenuChoice::Kind>(r.Below(3));
      c.difficulty = r.Below(kDifficultyCount);
      c.stage = r.Between(1, kStageCount);
      c.lank = r.OneIn(2) ? kLankChoices[r.Below(kLankChoiceCount)] : r.Between(0, kMaxSelectRank);
      c.fireOnLank = r.OneIn(2);
      c.garbage = r.Between(0, 120);
      plan.push_back({c});
    }
    // Now and then the player leaves a run with Space, or the last one with
    // Esc, which ends the program without END.
    for (SessionStep& s : plan)
      if (r.OneIn(3)) s.leaveAt = r.Between(1, 3000);
    plan.back().quit = plan.back().leaveAt > 0 && r.OneIn(2);
    MenuChoice end;
    end.kind = MenuChoice::kEnd;
    end.difficulty = r.Below(kDifficultyCount);
    end.garbage = r.Between(0, 120);
    plan.push_back({end});
    return plan;
  }

  // After every frame shown: menu frames get the driver's input, the others
  // no input (a run's frames get theirs right after, from RunFrame).
  void Flipped() {
    live.frame = CaseFrame();
    if (CaseFrame() > sessionLimit_) Fail("the session did not end");
    const MenuScreen screen = ReadMenuScreen();
    if (screen.howToPlay) {
      headless::SetPad(driver_.Next(screen));
      return;
    }
    if (!screen.shown) {
      headless::SetPad(0);
      return;
    }
    reachedSeen_ = gs.reachedStage[gs.difficulty];
    const int rows = screen.page == 0 ? kMenuRowCount : 3;
    if (gs.menuPage < 0 || gs.menuPage > 1 || screen.row < 0 || screen.row >= rows)
      Fail("menu: page " + std::to_string(gs.menuPage) + " row " + std::to_string(screen.row));
    if (screen.page == 1 && (screen.stage < 1 || screen.stage > std::max(reachedSeen_, 1)))
      Fail("menu: stage " + std::to_string(screen.stage) + " shown with " +
           std::to_string(reachedSeen_) + " reached");
    headless::SetPad(driver_.Next(screen));
  }

  void PlaySession() {
    FreshStart();
    SoakRandom r(MixSeed(case_.seed, 4));
    // The progress and bests a player's saved files would hold.
    for (int d = 0; d < kDifficultyCount; d++) {
      gs.reachedStage[d] = r.Between(0, kStageCount);
      gs.hiScore[d] = r.OneIn(2) ? 0 : r.Between(0, 3000000);
    }
    plan_ = MakePlan(r);
    sessionLimit_ = static_cast<int64_t>(plan_.size()) * (options_.runFrames + kScreenFramesPerRun);
    driver_.Aim(plan_[0].choice);
    headless::OnFlip([this](long) { Flipped(); });
    WatchRunFrames([this]() { RunFrame(); });
    const int status = GameMain();
    result_.quitInRun = quitting_;
    if (status != 0) Fail("GameMain returned " + std::to_string(status));
    if (quitting_ ? step_ + 1 != plan_.size() || gs.runResult != kRunAbandoned
                  : step_ + 1 != plan_.size() || gs.quitRequested != 1)
      Fail(quitting_ ? "Esc in the last run did not end the program there"
                     : "the program ended before the player chose END");
  }

  const SoakCase case_;
  const SoakOptions options_;
  PadSource pad_;
  FastForwardStretches fastForward_;
  MenuDriver driver_;
  CaseResult result_;
  bool inRun_ = false, abandoned_ = false;
  int32_t leaveAt_ = 0;  // the run frame the player leaves the run on, 0 for none
  bool quitAtLeave_ = false, quitting_ = false;
  int32_t runFrame_ = 0;
  int64_t drawnRunFrames_ = 0;
  std::vector<SessionStep> plan_;
  size_t step_ = 0;
  int32_t reachedSeen_ = 0;
  int64_t sessionLimit_ = 0;
};

}  // namespace

uint64_t FoldHash(uint64_t into, uint64_t hash) { return (into ^ hash) * 0x100000001B3ull; }

CaseResult PlayCase(const SoakCase& c, const SoakOptions& options) {
  std::snprintf(live.line, sizeof live.line,
                "while playing case %" PRId64 " (%s): morvane-soak --seed %" PRIu64
                " --case %" PRId64 " --run-frames %d; case frame ",
                c.id, DescribeCase(c).c_str(), options.seed, c.id, options.runFrames);
  live.frame = 0;
  CasePlay play(c, options);
  CaseResult result = play.Play();
  live.line[0] = '\0';
  return result;
}

void ReportLiveCase() {
  if (live.line[0] == '\0') return;
  char digits[24];
  int n = 0;
  uint64_t v = static_cast<uint64_t>(live.frame);
  do {
    digits[n++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v && n < 20);
  char text[32];
  for (int i = 0; i < n; i++) text[i] = digits[n - 1 - i];
  text[n] = '\n';
  text[n + 1] = '\0';
  WriteAll(live.line);
  WriteAll(text);
}
