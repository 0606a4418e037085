/*
 * Starts score servers for tests parameterized by backend: SetUp makes a fresh PostgreSQL only in
 * that case, and Start puts its database arguments ahead of any extras.
 */
#include "scores_fixture.h"

#include "run_files.h"

std::string BackendName(const testing::TestParamInfo<Backend>& info) {
  return info.param == Backend::kSqlite ? "SQLite" : "PostgreSQL";
}

void ScoresTest::SetUp() {
  if (GetParam() == Backend::kPostgres) {
    postgres_ = std::make_unique<TempPostgres>();
    ASSERT_FALSE(postgres_->Url().empty());
  }
}

std::vector<std::string> ScoresTest::DatabaseArguments() const {
  // postgres_ is set only by SetUp's PostgreSQL branch; otherwise SQLite keeps its data under the
  // fixture's folder.
  if (postgres_) return {"--db", postgres_->Url()};
  return {"--data", folder_.Path() + "/data"};
}

std::unique_ptr<ServerProcess> ScoresTest::Start(std::vector<std::string> more) const {
  std::vector<std::string> arguments = DatabaseArguments();
  arguments.insert(arguments.end(), more.begin(), more.end());
  return std::make_unique<ServerProcess>(arguments);
}

httplib::Result PostRun(httplib::Client& client, const std::vector<unsigned char>& file) {
  return client.Post("/api/runs", Text(file), "application/octet-stream");
}

nlohmann::json JsonOf(const httplib::Result& result) {
  if (!result) return nullptr;
  // With exceptions off, a body that is not JSON parses to a discarded value instead of throwing,
  // which tests catch with is_object.
  return nlohmann::json::parse(result->body, nullptr, false);
}
