// The one record of the game's shared variables, and AddScore.
#pragma once
#include <cstdint>

constexpr int kMapRows = 16;
constexpr int kMapCols = 12;
// Every stage's world: its tile grid of 120-pixel tiles.
constexpr int32_t kTilePx = 120;
constexpr int32_t kWorldWidth = kMapCols * kTilePx, kWorldHeight = kMapRows * kTilePx;

// difficulty: scores, reached stages and replays are kept for each.
constexpr int32_t kEasy = 0, kNormal = 1, kHard = 2, kInsane = 3, kDifficultyCount = 4;
// playMode: how a run gets its input and where it may start. A replay of a
// stage-select run plays by stage select's rules with the replay's input.
constexpr int32_t kPlayNormal = 0, kPlayReplay = 1, kPlayStageSelect = 2, kPlaySelectReplay = 3;
constexpr bool IsReplayMode(int32_t mode) {
  return mode == kPlayReplay || mode == kPlaySelectReplay;
}
constexpr bool IsStageSelectMode(int32_t mode) {
  return mode == kPlayStageSelect || mode == kPlaySelectReplay;
}
// runResult: how the last run ended.
constexpr int32_t kRunAbandoned = 0, kRunGameOver = 1, kRunCompleted = 2;
// A stage's energy at its start and after every respawn; it drains one a frame.
constexpr int32_t kFullEnergy = 5000;
// The LANK chosen on the stage-select page goes from 0 to this.
constexpr int32_t kMaxSelectRank = 100;

struct GameState {
  // Kept for the whole process.
  int32_t difficulty = kNormal;
  int32_t hiScore[kDifficultyCount] = {};
  int32_t reachedStage[kDifficultyCount] = {};
  int32_t selectRank = 0;
  int32_t playMode = kPlayNormal;
  int32_t quitRequested = 0;
  int32_t menuPage = 0;
  int32_t heldFire = 0, heldUp = 0, heldDown = 0, heldLeft = 0, heldRight = 0;
  int32_t currentMusic = -1;
  int32_t lastFrameMs = 0;
  int32_t windowClosing = 0;  // the window was closed: behave as if Esc were held
  int32_t sndHit = 0, sndBak1 = 0, sndTekitama = 0, sndJikitama = 0, sndBak2 = 0, sndBak3 = 0,
          sndCursol = 0, sndShot = 0, sndGure = 0, sndExt = 0;

  // Per run.
  int32_t score = 0;
  int32_t extendPoints = 0;
  int32_t rank = 0;
  int32_t replayFrame = 0;  // this frame's byte in the replay (frame/replay.h)
  int32_t runResult = kRunAbandoned;
  int32_t fastForward = 0, fastForwardPhase = 0;
  int32_t gunCooldown = 0, gun2Cooldown = 0;
  int32_t deathTimer = 0;
  int32_t startDelay = 0;
  int32_t respawnGrace = 0;
  int32_t padBits = 0;

  // Per stage.
  int32_t stage = 0;
  int32_t stageExit = 0;
  int32_t stageFrame = 0;
  int32_t energy = 0;
  int32_t energyOut = 0;
  int32_t clearCounter = 0;
  int32_t enemyCount = 0;
  int32_t startX = 0, startY = 0;
  int32_t worldWidth = 0, worldHeight = 0;
  int32_t cameraX = 0, cameraY = 0;

  int32_t stageTiles[kMapRows][kMapCols] = {};
};

extern GameState gs;

// Every this many points scored give an extra tank.
constexpr int32_t kExtraTankPoints = 1500000;

// Every gain of points; grants at most one extra tank per call.
void AddScore(int32_t points);
