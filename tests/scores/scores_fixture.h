// A server on SQLite in a fresh folder or on a fresh PostgreSQL, for tests
// that hold for both.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "server_process.h"

enum class Backend { kSqlite, kPostgres };

std::string BackendName(const testing::TestParamInfo<Backend>& info);

class ScoresTest : public testing::TestWithParam<Backend> {
 protected:
  // The database's arguments for a server: the SQLite folder or the URL.
  void SetUp() override;
  std::vector<std::string> DatabaseArguments() const;
  // A server on this test's database, with `more` arguments.
  std::unique_ptr<ServerProcess> Start(std::vector<std::string> more = {}) const;

  TempFolder folder_;
  std::unique_ptr<TempPostgres> postgres_;
};

httplib::Result PostRun(httplib::Client& client, const std::vector<unsigned char>& file);
nlohmann::json JsonOf(const httplib::Result& result);
