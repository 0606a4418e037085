/*
 * Sets up a fresh game from the options, hooks a per-frame callback on the headless platform and
 * hands control to the game's run loop. The callback records each stage when it starts and keeps
 * its frames, score, lives and lost tanks current. It feeds the autopilot's next pad input and
 * holds Space to abandon the run once a stage or frame limit is reached. After the loop returns,
 * the hook is removed and the run's result is copied out.
 */
#include "bot/bot_run.h"

#include "bot/bot.h"
#include "common/fresh_game.h"
#include "platform/headless/headless.h"
#include "platform/platform.h"
#include "run/run_game.h"
#include "world/actor_lists.h"
#include "world/game_state.h"
#include "world/stage_clear.h"

BotRunResult PlayBotRun(const BotRunOptions& options, std::function<void(long frame)> each) {
  FreshGame();
  gs.difficulty = options.difficulty;
  gs.playMode = options.stageSelect ? kPlayStageSelect : kPlayNormal;
  gs.selectRank = options.lank;
  gs.stage = options.stage;

  BotRunResult run;
  bot::Bot pilot;
  int32_t livesBefore = 0;
  headless::SetPad(0);
  headless::OnFlip([&](long flips) {
    run.frames = flips;
    if (gs.stage == 0) return;  // the run has just ended
    if (run.stages.empty() || run.stages.back().stage != gs.stage) {
      // A new stage past the limit is never recorded: with stages 2, the third stage's first frame
      // finds two entries and holds Space instead.
      if (options.stages > 0 && static_cast<int32_t>(run.stages.size()) >= options.stages) {
        headless::SetKey(kKeySpace, true);
        return;
      }
      run.stages.push_back({});
      run.stages.back().stage = gs.stage;
      // The baseline restarts at each stage, so only lives that drop within the stage are counted
      // as lost.
      livesBefore = player.rec.lives();
    }
    StageResult& s = run.stages.back();
    // Frames count until the last enemy is gone; the countdown and bonus are not play.
    if (gs.clearCounter == 0) s.frames = gs.stageFrame;
    // The last frame of a cleared stage ends its bonus screen.
    s.cleared = gs.clearCounter > kClearLastFrame;
    s.score = gs.score;
    s.lives = player.rec.lives();
    // Extra lives only raise the baseline; they never cancel a loss already counted.
    if (s.lives < livesBefore) s.tanksLost += livesBefore - s.lives;
    livesBefore = s.lives;
    headless::SetPad(pilot.NextInput());
    if (each) each(flips);
    if (options.maxFrames > 0 && flips >= options.maxFrames) headless::SetKey(kKeySpace, true);
  });
  RunGame();
  // The hook captures locals by reference, so it must be removed before they go out of scope.
  headless::OnFlip(nullptr);
  run.runResult = gs.runResult;
  return run;
}
