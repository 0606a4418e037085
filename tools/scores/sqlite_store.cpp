// One connection behind a lock: SQLite writes one at a time anyway, and a
// verified run's insert is short next to its play.
#include <sqlite3.h>

#include <filesystem>
#include <mutex>
#include <stdexcept>

#include "run_store.h"
#include "store_schema.h"

namespace {

// Owns one prepared statement for the span of a call, finalized when its scope ends. The store's
// destructor relies on this, since sqlite3_close will not close while statements remain.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : db_(db) {
    // A failed prepare throws with SQLite's message; the destructor does not run then.
    if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK)
      throw std::runtime_error(std::string("sqlite: ") + sqlite3_errmsg(db));
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  void Bind(int at, int64_t value) { sqlite3_bind_int64(stmt_, at, value); }
  void Bind(int at, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes at once, so the string or file may change or go
    // before Step.
    sqlite3_bind_text(stmt_, at, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  }
  void Bind(int at, const std::vector<unsigned char>& blob) {
    sqlite3_bind_blob(stmt_, at, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
  }
  // True while there is a row.
  bool Step() {
    // Any result other than a row or the end throws with the connection's last message, whether it
    // is a constraint failure, a busy timeout or a failed commit.
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw std::runtime_error(std::string("sqlite: ") + sqlite3_errmsg(db_));
  }
  int64_t Int(int column) const { return sqlite3_column_int64(stmt_, column); }
  std::string Text(int column) const {
    // The text is fetched before its byte count, the order SQLite needs for the count to match. A
    // NULL column reads as an empty string.
    const auto* text = sqlite3_column_text(stmt_, column);
    return text ? std::string(reinterpret_cast<const char*>(text),
                              static_cast<size_t>(sqlite3_column_bytes(stmt_, column)))
                : std::string();
  }
  std::vector<unsigned char> Blob(int column) const {
    const auto* data = static_cast<const unsigned char*>(sqlite3_column_blob(stmt_, column));
    return std::vector<unsigned char>(data, data + sqlite3_column_bytes(stmt_, column));
  }

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

// Column indices follow kSelectColumns: id at 0, then kRunColumns in order. INTEGER columns are
// read as 64-bit and narrowed.
StoredRun RowOf(const Statement& s) {
  StoredRun run;
  run.id = s.Int(0);
  run.key = s.Text(1);
  run.name = s.Text(2);
  run.difficulty = static_cast<int32_t>(s.Int(3));
  run.mode = static_cast<int32_t>(s.Int(4));
  run.startStage = static_cast<int32_t>(s.Int(5));
  run.lank = static_cast<int32_t>(s.Int(6));
  run.frames = static_cast<int32_t>(s.Int(7));
  run.stage = static_cast<int32_t>(s.Int(8));
  run.score = static_cast<int32_t>(s.Int(9));
  run.result = static_cast<int32_t>(s.Int(10));
  run.hash = s.Text(11);
  run.submitted = s.Text(12);
  return run;
}

class SqliteStore : public RunStore {
 public:
  explicit SqliteStore(const std::string& folder) {
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/runs.sqlite";
    if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK)
      throw std::runtime_error("sqlite: cannot open " + path);
    // Waits up to 10 s for a lock held by another connection, such as another process on the same
    // file, before a call fails as busy.
    sqlite3_busy_timeout(db_, kBusyMs);
    // WAL with a full sync: a commit is on disk when it returns, so a 201
    // survives a crash or a power cut.
    Exec("PRAGMA journal_mode=WAL");
    Exec("PRAGMA synchronous=FULL");
    // The schema is two statements, table then index, and sqlite3_exec runs both.
    Exec(kSqliteSchema);
  }
  ~SqliteStore() override { sqlite3_close(db_); }
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  bool Add(const StoredRun& run, const std::vector<unsigned char>& file, StoredRun& kept) override {
    const std::lock_guard<std::mutex> hold(lock_);
    Statement insert(db_, kSqliteInsert);
    // Parameters are bound from ?1 in kRunColumns' order, with the file as ?13; a change to the
    // column list must change both.
    int at = 1;
    insert.Bind(at++, run.key);
    insert.Bind(at++, run.name);
    for (const int32_t v : {run.difficulty, run.mode, run.startStage, run.lank, run.frames,
                            run.stage, run.score, run.result})
      insert.Bind(at++, int64_t{v});
    insert.Bind(at++, run.hash);
    insert.Bind(at++, run.submitted);
    insert.Bind(at++, file);
    // Stepped to its end: the commit, and any failure of it, happens there.
    const bool added = insert.Step();
    // A first row means RETURNING gave the new id, so the row was inserted; a conflict on
    // content_key gives no row and ends at once. The second step reaches the end.
    if (added) insert.Step();
    // The row is read back by key whether this call inserted it or it was already there. The lock
    // keeps other calls in this process from coming in between.
    Statement find(db_, kSelectColumns " WHERE content_key = ?1");
    find.Bind(1, run.key);
    if (!find.Step()) throw std::runtime_error("sqlite: a kept run is missing");
    kept = RowOf(find);
    return added;
  }

  std::vector<StoredRun> Board(int32_t difficulty, int32_t mode, int32_t limit) override {
    const std::lock_guard<std::mutex> hold(lock_);
    // Rows come best first by kBoardOrder, and there are at most `limit` of them.
    Statement board(db_,
                    kSelectColumns " WHERE difficulty = ?1 AND mode = ?2 " kBoardOrder " LIMIT ?3");
    board.Bind(1, int64_t{difficulty});
    board.Bind(2, int64_t{mode});
    board.Bind(3, int64_t{limit});
    std::vector<StoredRun> runs;
    while (board.Step()) runs.push_back(RowOf(board));
    return runs;
  }

  bool Find(int64_t id, StoredRun& run) override {
    return FindWhere(kSelectColumns " WHERE id = ?1", id, run);
  }

  bool FindKey(const std::string& key, StoredRun& run) override {
    return FindWhere(kSelectColumns " WHERE content_key = ?1", key, run);
  }

  bool File(int64_t id, std::vector<unsigned char>& file) override {
    const std::lock_guard<std::mutex> hold(lock_);
    Statement find(db_, "SELECT file FROM runs WHERE id = ?1");
    find.Bind(1, id);
    if (!find.Step()) return false;
    file = find.Blob(0);
    return true;
  }

 private:
  static constexpr int kBusyMs = 10000;

  template <class Value>
  bool FindWhere(const char* sql, const Value& value, StoredRun& run) {
    const std::lock_guard<std::mutex> hold(lock_);
    Statement find(db_, sql);
    find.Bind(1, value);
    if (!find.Step()) return false;
    run = RowOf(find);
    return true;
  }

  // The message SQLite allocated is copied before sqlite3_free releases it, then thrown.
  void Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
      const std::string text = error ? error : "unknown";
      sqlite3_free(error);
      throw std::runtime_error("sqlite: " + text);
    }
  }

  sqlite3* db_ = nullptr;
  std::mutex lock_;
};

}  // namespace

std::unique_ptr<RunStore> OpenSqliteStore(const std::string& folder) {
  return std::make_unique<SqliteStore>(folder);
}
