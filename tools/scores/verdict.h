// What the server makes of a run file: played again from its input alone,
// the figures it stores come from that play and from nothing the file claims.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "frame/run_file.h"

struct Verdict {
  bool playable = false;
  std::string why;  // when not playable
  RunFile run;
  int32_t frames = 0;
  int32_t stage = 0;  // the highest stage played
  int32_t score = 0;
  int32_t result = 0;  // kRunGameOver, kRunCompleted or kRunAbandoned
  uint64_t hash = 0;   // StateHash at the run's end
};

// Parses and plays `bytes` on this process's game state. A file whose run
// ends by itself before the file's last frame is refused: its length is a
// figure the play does not bear out.
Verdict VerifyRunFile(const std::vector<unsigned char>& bytes);

const char* ResultName(int32_t result);
