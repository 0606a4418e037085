// A run file: one run's replay with what it takes to play it again, so a run
// can be watched, shared and checked anywhere. A small header, then the
// bytes of the run's frames as the replay buffer holds them. All numbers are
// little-endian.
//
//   offset  size  field
//        0     8  kRunFileMagic
//        8     4  version (kRunFileVersion)
//       12     1  difficulty, 0 (easy) to 3 (insane)
//       13     1  mode: kRunFromStart or kRunStageSelect
//       14     1  start stage: 1 from the start, 1 to 13 on stage select
//       15     1  LANK: 0 from the start, 0 to 100 on stage select
//       16     4  frames: the run's length; a run still going after its
//                 last frame was abandoned there
//       20     1  version 2 on: the name's length in bytes, N (run_name.h)
//       21     N  the player's name, UTF-8
//   20 or 21+N -  one byte a frame, frames 1 to `frames`
//
// Version 1 has no name: its frames start at 20. This game writes version 2
// and reads both.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "frame/replay.h"
#include "frame/run_name.h"

// "MVRUN", then CR LF and ^Z, so a file mangled as text fails at once.
inline constexpr unsigned char kRunFileMagic[8] = {'M', 'V', 'R', 'U', 'N', '\r', '\n', 0x1A};
constexpr int32_t kRunFileVersion = 2;
constexpr int32_t kRunFileNamelessVersion = 1;
// The header before the name; the name adds its length's byte and itself.
constexpr int32_t kRunHeaderBytes = 20;
constexpr int32_t kRunNameLengthBytes = 1;
constexpr int32_t kRunFromStart = 0, kRunStageSelect = 1;
// As many frames as the buffer holds after the bytes that are no frame's.
constexpr int32_t kRunFileMaxFrames = kReplayBytes - kReplayStart - 1;
constexpr int32_t kRunFileMaxBytes =
    kRunHeaderBytes + kRunNameLengthBytes + kRunNameMaxBytes + kRunFileMaxFrames;

struct RunFile {
  int32_t difficulty = 0;
  int32_t mode = kRunFromStart;
  int32_t stage = 1;
  int32_t lank = 0;
  // Who played it: empty for a version 1 file or a player who gave none.
  std::string name;
  // Frame 1's byte first; its size is the run's frame count.
  std::vector<unsigned char> input;
};

// Whether `bytes` start as a run file does; anything else is a bare replay.
bool LooksLikeRunFile(const std::vector<unsigned char>& bytes);
// False, with the reason in `why`, for anything that is not a whole run file
// of a version this game reads, or one no run could have made.
bool ParseRunFile(const std::vector<unsigned char>& bytes, RunFile& run, std::string& why);
std::vector<unsigned char> RunFileBytes(const RunFile& run);

// The run's frames out of a replay file's bytes; the replay file's bytes
// (up to the run's last frame) of a run; those put in the buffer, cleared
// first, where a replayed run reads them.
std::vector<unsigned char> RunInputOfReplay(const std::vector<unsigned char>& replay,
                                            int32_t frames);
std::vector<unsigned char> ReplayOfRun(const RunFile& run);
void PutRunInput(const RunFile& run);
// The stage a stage-select run began on; 0 for a run from the start.
inline int32_t SelectStageOf(const RunFile& run) {
  return run.mode == kRunStageSelect ? run.stage : 0;
}
