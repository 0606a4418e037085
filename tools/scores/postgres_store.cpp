// A few connections shared by the request threads. Every server process on
// the database keeps the same table; the content key's unique index makes a
// run kept once however many processes take it at the same moment.
#include <condition_variable>
#include <mutex>
#include <pqxx/pqxx>
#include <stdexcept>

#include "run_store.h"
#include "store_schema.h"

namespace {

// Held while two processes may both be making the table.
constexpr int64_t kSchemaLock = 0x4d56524e;

StoredRun RowOf(const pqxx::row& row) {
  StoredRun run;
  run.id = row[0].as<int64_t>();
  run.key = row[1].as<std::string>();
  run.name = row[2].as<std::string>();
  run.difficulty = row[3].as<int32_t>();
  run.mode = row[4].as<int32_t>();
  run.startStage = row[5].as<int32_t>();
  run.lank = row[6].as<int32_t>();
  run.frames = row[7].as<int32_t>();
  run.stage = row[8].as<int32_t>();
  run.score = row[9].as<int32_t>();
  run.result = row[10].as<int32_t>();
  run.hash = row[11].as<std::string>();
  run.submitted = row[12].as<std::string>();
  return run;
}

class PostgresStore : public RunStore {
 public:
  PostgresStore(const std::string& url, int32_t connections) : url_(url) {
    for (int32_t i = 0; i < connections; i++)
      idle_.push_back(std::make_unique<pqxx::connection>(url_));
    Lease lease(*this);
    pqxx::work tx(*lease.conn);
    tx.exec_params("SELECT pg_advisory_xact_lock($1)", kSchemaLock);
    tx.exec(kPostgresSchema);
    tx.commit();
  }

  bool Add(const StoredRun& run, const std::vector<unsigned char>& file, StoredRun& kept) override {
    Lease lease(*this);
    pqxx::work tx(*lease.conn);
    const pqxx::binarystring bytes(file.data(), file.size());
    const pqxx::result added = tx.exec_params(
        kPostgresInsert, run.key, run.name, run.difficulty, run.mode, run.startStage, run.lank,
        run.frames, run.stage, run.score, run.result, run.hash, run.submitted, bytes);
    const pqxx::result found = tx.exec_params(kSelectColumns " WHERE content_key = $1", run.key);
    if (found.empty()) throw std::runtime_error("postgresql: a kept run is missing");
    kept = RowOf(found[0]);
    // Answered only after the commit: with PostgreSQL's synchronous commit
    // the run is then in the write-ahead log on disk.
    tx.commit();
    return !added.empty();
  }

  std::vector<StoredRun> Board(int32_t difficulty, int32_t mode, int32_t limit) override {
    Lease lease(*this);
    pqxx::read_transaction tx(*lease.conn);
    const pqxx::result rows = tx.exec_params(
        kSelectColumns " WHERE difficulty = $1 AND mode = $2 " kBoardOrder " LIMIT $3", difficulty,
        mode, limit);
    std::vector<StoredRun> runs;
    for (const auto& row : rows) runs.push_back(RowOf(row));
    return runs;
  }

  bool Find(int64_t id, StoredRun& run) override {
    return FindWhere(kSelectColumns " WHERE id = $1", id, run);
  }

  bool FindKey(const std::string& key, StoredRun& run) override {
    return FindWhere(kSelectColumns " WHERE content_key = $1", key, run);
  }

  bool File(int64_t id, std::vector<unsigned char>& file) override {
    Lease lease(*this);
    pqxx::read_transaction tx(*lease.conn);
    const pqxx::result rows = tx.exec_params("SELECT file FROM runs WHERE id = $1", id);
    if (rows.empty()) return false;
    const pqxx::binarystring bytes(rows[0][0]);
    file.assign(bytes.data(), bytes.data() + bytes.size());
    return true;
  }

 private:
  // A connection for one call; a broken one is opened again on the next.
  struct Lease {
    explicit Lease(PostgresStore& store) : store(store) {
      std::unique_lock<std::mutex> hold(store.lock_);
      store.freed_.wait(hold, [&] { return !store.idle_.empty(); });
      conn = std::move(store.idle_.back());
      store.idle_.pop_back();
      hold.unlock();
      if (conn->is_open()) return;
      try {
        conn = std::make_unique<pqxx::connection>(store.url_);
      } catch (...) {
        // The closed one goes back, to be tried again by the next call.
        Return();
        throw;
      }
    }
    ~Lease() {
      if (conn) Return();
    }
    void Return() {
      const std::lock_guard<std::mutex> hold(store.lock_);
      store.idle_.push_back(std::move(conn));
      store.freed_.notify_one();
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;
    PostgresStore& store;
    std::unique_ptr<pqxx::connection> conn;
  };

  template <class Value>
  bool FindWhere(const char* sql, const Value& value, StoredRun& run) {
    Lease lease(*this);
    pqxx::read_transaction tx(*lease.conn);
    const pqxx::result rows = tx.exec_params(sql, value);
    if (rows.empty()) return false;
    run = RowOf(rows[0]);
    return true;
  }

  std::string url_;
  std::mutex lock_;
  std::condition_variable freed_;
  std::vector<std::unique_ptr<pqxx::connection>> idle_;
};

}  // namespace

std::unique_ptr<RunStore> OpenPostgresStore(const std::string& url, int32_t connections) {
  return std::make_unique<PostgresStore>(url, connections);
}
