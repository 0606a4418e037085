/*
 * Builds run files for the server tests from the golden replays: GoldenRunFiles turns each row of
 * the golden table into a run file with that row's setup and frame count, CutRun makes INSANE run
 * files of any length from one replay, and Text and Bytes copy bytes between strings and vectors
 * unchanged.
 */
#include "run_files.h"

#include <gtest/gtest.h>

#include "common/replay_run.h"
#include "frame/run_file.h"

namespace {

const std::string kGolden = MORVANE_GOLDEN_DIR;

}  // namespace

std::vector<GoldenRunFile> GoldenRunFiles(const std::string& name) {
  std::vector<GoldenRow> rows;
  std::string error;
  EXPECT_TRUE(ReadTable(kGolden + "/golden.txt", rows, error)) << error;
  std::vector<GoldenRunFile> files;
  for (const GoldenRow& row : rows) {
    std::vector<unsigned char> replay;
    EXPECT_TRUE(ReadReplayFile(kGolden + "/" + row.file, replay)) << row.file;
    RunFile run = RunFileOf(replay, row.setup, row.outcome.frames);
    run.name = name;
    files.push_back({row, RunFileBytes(run)});
  }
  return files;
}

std::vector<unsigned char> CutRun(int32_t frames, const std::string& name) {
  // The replay is read on the first call only and kept for the process, so later lengths need no
  // further file read.
  static const std::vector<unsigned char> replay = [] {
    std::vector<unsigned char> bytes;
    EXPECT_TRUE(ReadReplayFile(kGolden + "/normal-insane.replay", bytes));
    return bytes;
  }();
  ReplaySetup setup;
  setup.difficulty = kInsane;
  RunFile run = RunFileOf(replay, setup, frames);
  run.name = name;
  return RunFileBytes(run);
}

std::string Text(const std::vector<unsigned char>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

std::vector<unsigned char> Bytes(const std::string& text) {
  return std::vector<unsigned char>(text.begin(), text.end());
}
