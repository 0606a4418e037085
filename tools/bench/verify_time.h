// How fast a run is verified: the whole replay played with nothing drawn,
// as a score server replays a submitted run, timed from start to end.
#pragma once
#include <vector>

#include "common/golden_table.h"

struct VerifyTime {
  double seconds = 0;    // the best whole run over the runs
  bool matches = false;  // the run came to its row's end
};

VerifyTime TimeVerification(const GoldenRow& row, const std::vector<unsigned char>& bytes,
                            int runs);
