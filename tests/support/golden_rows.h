// The golden table's rows and each row's replay, for the tests that play them.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/golden_table.h"
#include "common/replay_run.h"

inline const std::string kGoldenDir = MORVANE_GOLDEN_DIR;

inline std::vector<GoldenRow> GoldenRows() {
  std::vector<GoldenRow> rows;
  std::string error;
  EXPECT_TRUE(ReadTable(kGoldenDir + "/golden.txt", rows, error)) << error;
  return rows;
}

inline std::vector<unsigned char> GoldenBytes(const GoldenRow& row) {
  std::vector<unsigned char> bytes;
  EXPECT_TRUE(ReadReplayFile(kGoldenDir + "/" + row.file, bytes)) << row.file;
  return bytes;
}
