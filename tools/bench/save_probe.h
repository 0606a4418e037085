// The frame in which a stage change saves the stage reached: the next
// stage's set-up, its save among it, and that stage's first frame. Timed
// with the save folder on the disk the bench runs from, beside the same
// frames with no saves kept.
#pragma once
#include <vector>

#include "common/golden_table.h"

// Plays `row`, a normal run's replay, `runs` times each way and prints both.
// False, having said why, when no folder can be made here.
bool ProbeStageChangeSaves(const GoldenRow& row, const std::vector<unsigned char>& bytes, int runs);
