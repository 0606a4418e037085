// How fast a run is verified: the whole replay played with nothing drawn,
// as a score server replays a submitted run, timed from start to end. Game
// code from before a run could be played so (make bench BASE=) holds Q
// instead, which draws one frame in eight.
#pragma once
#include <vector>

#include "common/golden_table.h"

struct VerifyTime {
  double seconds = 0;    // the best whole run over the runs
  bool matches = false;  // the run came to its row's end
};

VerifyTime TimeVerification(const GoldenRow& row, const std::vector<unsigned char>& bytes,
                            int runs);
