// The table of golden replays: each row names a replay file, how it is
// played, and what the run must come to. One row a line, words key=value:
//   FILE d=D select=S lank=L abandon=F frames=N stage=N score=N lives=N
//   result=N hash=H at=FRAME:HASH,FRAME:HASH...
// Lines that are empty or start with # are comments.
#pragma once
#include <string>
#include <vector>

#include "common/replay_run.h"

struct GoldenRow {
  std::string file;
  ReplaySetup setup;
  ReplayOutcome outcome;
};

std::string FormatRow(const GoldenRow& row);
// False, with the reason in `error`, for a malformed line.
bool ParseRow(const std::string& line, GoldenRow& row, std::string& error);
// Reads every row of a table file; false with the reason on the first fault.
bool ReadTable(const std::string& path, std::vector<GoldenRow>& rows, std::string& error);
// One line for each field where `got` differs from `expected`.
std::vector<std::string> Differences(const ReplayOutcome& expected, const ReplayOutcome& got);
// A row keeps the hash every this many frames of its run.
constexpr int32_t kCheckpointStep = 2000;
// The frames whose hashes a row keeps: every `step` frames of the run.
std::vector<int32_t> CheckpointFrames(int32_t frames, int32_t step);
// The frames whose hashes this row holds.
std::vector<int32_t> CheckpointFrames(const GoldenRow& row);
// A row's replay file, which lies beside its table.
std::string ReplayFileOf(const std::string& table, const GoldenRow& row);
