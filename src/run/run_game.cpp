#include "run/run_game.h"

#include <utility>

#include "actors/random.h"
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
#include "run/theatre.h"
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

// How the frames being played are seen: watched (drawn, or left undrawn by
// fast forward), or played unseen and unheard by a seek, or by the pass that
// finds a replay's stage starts, which leaves no trace outside the run.
enum class Pass { kWatched, kSeek, kScout };
Pass pass = Pass::kWatched;

// What a replayed run starts again from when a seek goes back.
struct RunStart {
  int32_t stage = 0;
  uint32_t random = 0;
};
RunStart runStart;

bool watchReplays = true;

// A replayed run watched in the theatre, rather than played straight through.
bool InTheatre() { return watchReplays && IsReplayMode(gs.playMode); }

int32_t RunFrame() { return gs.replayFrame - kReplayStart; }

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

  // A seek chooses the music where it lands.
  if (pass == Pass::kWatched) SelectMusic(StageMusic(gs.stage));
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

// Before each frame: the next stage set up once the last was left; false
// once the run is over.
bool StageReady() {
  if (gs.stageExit == 0) return true;
  if (gs.stage <= 0) return false;
  // Only the stages that exist can be set up.
  if (gs.stage > kStageCount) {
    gs.stage = 0;
    return false;
  }
  SetUpStage();
  if (pass == Pass::kScout) NoteStageStart({RunFrame() + 1, gs.stage, StageMusic(gs.stage)});
  return true;
}

// The frame's counters and the world's update.
void StepWorld() {
  gs.replayFrame += 1;
  gs.stageFrame += 1;
  if (gs.respawnGrace > 0) gs.respawnGrace -= 1;

  if (gs.startDelay > 0) {
    gs.startDelay -= 1;
  } else if (gs.clearCounter <= kClearPlayFrames) {
    UpdateWorld();
  }
}

// The end of a frame's rules: the run left by the player (`left`), the next
// stage, the run's end.
void EndOfFrame(bool left) {
  if (left) {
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
}

// One frame seen: one in `cycle` is drawn and paced, the rest are played
// unshown (fast forward).
void PlaySeenFrame(int32_t cycle) {
  if (cycle > 1) {
    gs.fastForward = 1;
  } else {
    gs.fastForward = 0;
    gs.fastForwardPhase = 0;
  }
  StepWorld();
  if (gs.fastForward == 1) gs.fastForwardPhase = (gs.fastForwardPhase + 1) % cycle;
  const bool shown = gs.fastForwardPhase == 0;
  if (shown) {
    DrawFrame();
    if (InTheatre()) DrawTheatre(RunFrame());
  }
  AdvanceStageClear();
  if (shown) {
    EndFrame();
  } else {
    EndUnshownFrame();
  }
  EndOfFrame(EscHeld() || IsKeyDown(kKeySpace));
  if (frameWatcher) frameWatcher();
}

// A frame of a seek: the same rules, nothing drawn, heard or read from keys.
void PlayUnseenFrame() {
  StepWorld();
  AdvanceStageClear();
  EndOfFrame(false);
}

// The replayed run as it stood before its first frame.
void RestartRun() {
  RestoreRandom(runStart.random);
  SetUpRun();
  gs.stage = runStart.stage;
  gs.stageExit = 1;
}

// Plays unseen from where the run stands (or from its start, for a frame
// already played) until `target` has been played or the run is over. The
// next stage is not set up after the last frame: the run stands as it would
// at the end of that frame seen.
void PlayUnseenTo(int32_t target) {
  if (target < RunFrame()) RestartRun();
  while (RunFrame() < target && StageReady()) PlayUnseenFrame();
}

void PlayUnseen(Pass unseen, int32_t target) {
  pass = unseen;
  MuteEffects(1);
  PlayUnseenTo(target);
  MuteEffects(0);
  pass = Pass::kWatched;
}

// Finds where the replay's stages start and where it ends, then comes back
// to where it stood.
void ScoutReplayedRun() {
  runStart = {gs.stage, RandomSeed()};
  const int32_t from = RunFrame();
  PlayUnseen(Pass::kScout, INT32_MAX);
  NoteRunEnd(RunFrame());
  RestartRun();
  PlayUnseen(Pass::kSeek, from);
}

// The music the watcher would hear at the frame a seek landed on.
void MusicAfterSeek() {
  const MusicPlace place = MusicAt(RunFrame());
  if (gs.stage <= 0 || place.music < 0) return;
  SelectMusic(place.music);
  SeekMusic((RunFrame() - place.beganAfter) * kFrameMs);
}

// The frame shown again: paused, in slow motion or after a seek.
void ShowStill() {
  if (gs.stage <= 0) return;
  DrawFrame();
  DrawTheatre(RunFrame());
  EndFrame();
}

// A frame end of a replay being watched, as the theatre says.
void WatchFrame() {
  const TheatreTick tick = NextTheatreTick(RunFrame());
  switch (tick.kind) {
    case TheatreTick::kQuit:
      gs.stageExit = 1;
      gs.stage = 0;
      return;
    case TheatreTick::kSeek:
      PlayUnseen(Pass::kSeek, tick.target);
      MusicAfterSeek();
      ShowStill();
      return;
    case TheatreTick::kStill: ShowStill(); return;
    case TheatreTick::kPlay: PlaySeenFrame(tick.cycle); return;
  }
}

void PlayFrame() {
  WaitWhileUnfocused();
  if (InTheatre()) {
    WatchFrame();
    return;
  }
  if (!WaitWhilePausedByKey()) return;
  PlaySeenFrame(FastForwardKeyDown() ? kFastForwardCycle : 1);
}

}  // namespace

void WatchRunFrames(std::function<void()> watcher) { frameWatcher = std::move(watcher); }

void WatchReplays(bool on) { watchReplays = on; }

void RunGame() {
  // A key already down as the run starts is no press.
  pauseKeyWasDown = PauseKeyDown() != 0;
  SetUpRun();
  gs.stageExit = 1;
  if (IsReplayMode(gs.playMode)) {
    OpenTheatre();
    if (watchReplays) ScoutReplayedRun();
  }
  while (StageReady()) PlayFrame();
  if (IsReplayMode(gs.playMode)) CloseTheatre();
}
