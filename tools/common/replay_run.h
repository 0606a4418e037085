// Plays a replay through the real run loop on the headless kit and sums it
// up; the replay runner, the golden-replay test and the benchmarks share it.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "frame/run_file.h"
#include "world/game_state.h"

struct ReplaySetup {
  int difficulty = kNormal;
  // 0: a normal run's replay from stage 1. Otherwise a stage-select run from
  // this stage with rank 2 x lank, its input taken from the replay's bytes.
  int stageSelect = 0;
  int lank = 0;
  // Run frames (from 1), first to last, over which Q is held.
  std::vector<std::pair<int32_t, int32_t>> fastForward;
  // The frame on which the player abandoned the run with Space, which a
  // replay does not record; 0 for a run that ended by itself.
  int32_t abandonAt = 0;
  // False: no frame is drawn, every one played as fast forward plays the
  // frames it skips, as a verifier wants it: the run comes out the same.
  bool drawn = true;
};

// No replay runs longer than this: past the buffer's end its input is 0 and
// the energy gauge ends the run long before.
constexpr int32_t kReplayFrameLimit = 1000000;

struct ReplayOutcome {
  int32_t frames = 0;  // frames of the run
  int32_t stage = 0;   // the highest stage played
  int32_t score = 0;
  int32_t lives = 0;
  int32_t runResult = kRunAbandoned;
  uint64_t hash = 0;                                      // StateHash once the run is over
  std::vector<std::pair<int32_t, uint64_t>> checkpoints;  // frame, StateHash after it
};

// Reads a replay file as the game reads one into a fresh buffer: at most the
// buffer's size, the rest of a short file zero. False when it is missing or
// not a regular file, and `why` says which.
bool ReadReplayFile(const std::string& path, std::vector<unsigned char>& bytes,
                    std::string* why = nullptr);

// "all", or ranges such as "100-400,900-1000"; false when malformed.
bool ParseFastForward(const std::string& text, ReplaySetup& setup);

// Plays the kReplayBytes bytes of `replay` (a shorter one is padded with
// zeros, as a short file leaves a fresh buffer). Takes the StateHash after
// each frame listed in `checkpoints`; `each` sees the end of every frame;
// `ready` is called once the fresh game is set up, before the run starts.
ReplayOutcome PlayReplay(const std::vector<unsigned char>& replay, const ReplaySetup& setup,
                         const std::vector<int32_t>& checkpoints,
                         const std::function<void(int32_t frame)>& each = nullptr,
                         const std::function<void()>& ready = nullptr);

std::string HashText(uint64_t hash);

// How a run file's run is played, and the run file of a replay played with
// `setup` for `frames` frames (its run's length as PlayReplay found it).
ReplaySetup SetupOfRunFile(const RunFile& run);
RunFile RunFileOf(const std::vector<unsigned char>& replay, const ReplaySetup& setup,
                  int32_t frames);
