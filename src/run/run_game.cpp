#include "run/run_game.h"

#include <utility>

#include "assets/assets.h"
#include "enemies/passes.h"
#include "frame/frame.h"
#include "frame/replay.h"
#include "platform/platform.h"
#include "player/death.h"
#include "player/player.h"
#include "player/shot_table.h"
#include "player/tank_weapons.h"
#include "render/draw_frame.h"
#include "render/pause_overlay.h"
#include "run/stage_setup.h"
#include "saves/saved_files.h"
#include "world/actor_lists.h"
#include "world/fixed10.h"
#include "world/game_state.h"
#include "world/stage_clear.h"
#include "world/terrain.h"

namespace {

// Where the tank stands, in pixels, until a stage puts it at the stage's
// start; a run with no stage to play ends there.
constexpr int32_t kRunStartPx = 240;

std::function<void()> frameWatcher;
// Whether the pause key was down when last read, so that only its press
// counts and a key held on does not pause again at once.
bool pauseKeyWasDown = false;

int StageMusic(int32_t stage) { return stage >= 7 && stage <= 12 ? 2 : 1; }

void SetUpRun() {
  player.Clear();
  CharaNode& tank = player.rec;
  tank.x = ToFixed(kRunStartPx);
  tank.y = ToFixed(kRunStartPx);
  tank.hitW = tank.hitH = kTankHitSize;
  tank.lives() = kRunLives;
  tank.hullAngle() = tank.turretAngle() = kRunStartHeading;
  gs.score = 0;
  gs.extendPoints = 0;
  gs.rank = 0;
  gs.stageFrame = 0;
  gs.replayFrame = kReplayStart;
  gs.gunCooldown = gs.gun2Cooldown = 0;
  gs.deathTimer = gs.startDelay = gs.respawnGrace = 0;
  gs.fastForward = gs.fastForwardPhase = 0;
}

void SetUpStage() {
  gs.stageExit = 0;
  gs.energy = kFullEnergy;
  gs.energyOut = 0;

  enemyList.Clear();
  turretList.Clear();
  ResetShots(kShotsInPlay);
  bulletList.Clear();
  effectList.Clear();
  itemList.Clear();
  grenadeList.Clear();
  terrain.Clear();

  gs.worldWidth = kWorldWidth;
  gs.worldHeight = kWorldHeight;
  gs.stageFrame = 0;
  gs.clearCounter = 0;
  gs.runResult = kRunAbandoned;

  // Watching a run, anyone's, opens no stage for stage select.
  int32_t& reached = gs.reachedStage[gs.difficulty];
  if (reached < gs.stage && !IsReplayMode(gs.playMode)) {
    reached = gs.stage < kStageCount ? gs.stage : kStageCount;
    SaveReachedStage(gs.difficulty);
  }

  SelectMusic(StageMusic(gs.stage));
  if (IsStageSelectMode(gs.playMode)) gs.rank = 2 * gs.selectRank;
  PlaceStageEnemies(gs.stage);
  BuildStageTerrain(gs.stage);

  CharaNode& tank = player.rec;
  tank.charge() = kRestCharge;
  tank.reticleX() = tank.reticleY() = 0;
  tank.aimAngle() = 0;
  gs.startX = ToFixed(StageStart[gs.stage - 1].x);
  gs.startY = ToFixed(StageStart[gs.stage - 1].y);
  tank.x = gs.startX;
  tank.y = gs.startY;
}

void UpdateWorld() {
  UpdatePlayer();
  if (gs.energy > 0) {
    UpdateEnemies();
    UpdateTurrets();
    UpdateShots();
    UpdateBullets();
    UpdateExplosions();
    UpdateItems();
    UpdateGrenades();
    if (gs.clearCounter == 0) gs.energy -= 1;
  }
  if (gs.clearCounter == 0 && gs.energy == 0 && gs.deathTimer == 0) {
    LoseTank();
    gs.energyOut = 1;
  }
}

// A paused run waits where it is: the last picture dimmed under PAUSED,
// every frame ended as usual so the window stays alive, the sound held, and
// nothing of the run advanced or recorded.
void ShowPausedFrame() {
  DrawFrame();
  DrawPauseOverlay();
  EndFrame();
}

void WaitWhileUnfocused() {
  if (WindowHasFocus() || gs.windowClosing) return;
  HoldSound(1);
  while (!WindowHasFocus() && !gs.windowClosing) ShowPausedFrame();
  HoldSound(0);
}

bool PauseKeyPressed() {
  const bool down = PauseKeyDown() != 0;
  const bool pressed = down && !pauseKeyWasDown;
  pauseKeyWasDown = down;
  return pressed;
}

// The pause key stops the run as losing the focus does, under the same
// picture, until it is pressed again. Esc, or closing the window, ends the
// run from the pause as it would from play, with no frame played on the way;
// false then.
bool WaitWhilePausedByKey() {
  if (!PauseKeyPressed()) return true;
  HoldSound(1);
  while (!PauseKeyPressed()) {
    if (EscHeld()) {
      HoldSound(0);
      gs.stageExit = 1;
      gs.stage = 0;
      return false;
    }
    ShowPausedFrame();
  }
  HoldSound(0);
  return true;
}

void PlayFrame() {
  WaitWhileUnfocused();
  if (!WaitWhilePausedByKey()) return;
  if (FastForwardKeyDown()) {
    gs.fastForward = 1;
  } else {
    gs.fastForward = 0;
    gs.fastForwardPhase = 0;
  }
  gs.replayFrame += 1;
  gs.stageFrame += 1;
  if (gs.respawnGrace > 0) gs.respawnGrace -= 1;

  if (gs.startDelay > 0) {
    gs.startDelay -= 1;
  } else if (gs.clearCounter <= kClearPlayFrames) {
    UpdateWorld();
  }

  if (gs.fastForward == 1) gs.fastForwardPhase = (gs.fastForwardPhase + 1) % kFastForwardCycle;
  const bool shown = gs.fastForwardPhase == 0;
  if (shown) DrawFrame();
  AdvanceStageClear();
  if (shown) {
    EndFrame();
  } else {
    EndUnshownFrame();
  }

  if (EscHeld() || IsKeyDown(kKeySpace)) {
    // An abandoned run ends here, even on the last bonus frame.
    gs.stageExit = 1;
    gs.stage = 0;
  } else if (gs.clearCounter > kClearLastFrame) {
    gs.stageExit = 1;
    gs.stage += 1;
    const int32_t last = IsStageSelectMode(gs.playMode) ? 12 : kStageCount;
    if (gs.stage > last) {
      gs.stage = 0;
      gs.runResult = kRunCompleted;
    }
  }
  // A replayed run still going after its last recorded frame was abandoned there.
  if (gs.stage > 0 && IsReplayMode(gs.playMode) && PastReplayEnd(gs.replayFrame)) {
    gs.stageExit = 1;
    gs.stage = 0;
  }
  if (frameWatcher) frameWatcher();
}

}  // namespace

void WatchRunFrames(std::function<void()> watcher) { frameWatcher = std::move(watcher); }

void RunGame() {
  // A key already down as the run starts is no press.
  pauseKeyWasDown = PauseKeyDown() != 0;
  SetUpRun();
  while (gs.stage > 0) {
    // Only the stages that exist can be set up.
    if (gs.stage > kStageCount) {
      gs.stage = 0;
      break;
    }
    SetUpStage();
    while (gs.stageExit == 0) PlayFrame();
  }
}
