// How long watching a replay takes to find its stages as it begins, and a
// seek over the whole run: on from the first frame to the last, and back
// one frame from there, which plays the run again from its start.
#pragma once
#include <vector>

#include "common/golden_table.h"

// Watches `row` `runs` times and prints the best and the slowest of each, in
// the game thread's time, and the best in wall time.
void ProbeSeeks(const GoldenRow& row, const std::vector<unsigned char>& bytes, int runs);
