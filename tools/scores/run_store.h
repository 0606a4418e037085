// Where verified runs are kept: SQLite in a data folder on one machine, or
// PostgreSQL that several server processes share. A run is kept once by its
// content key; a store answers only once the run is durable.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct StoredRun {
  int64_t id = 0;
  std::string key;  // ContentKey of the file
  std::string name;
  int32_t difficulty = 0, mode = 0, startStage = 1, lank = 0;
  int32_t frames = 0, stage = 0, score = 0, result = 0;
  std::string hash;       // the state hash at the end, 16 hex digits
  std::string submitted;  // UTC, ISO 8601
};

class RunStore {
 public:
  virtual ~RunStore() = default;
  // Keeps the run and its file unless a run with its key is there; either
  // way the kept run comes back in `kept`. True when this call added it.
  virtual bool Add(const StoredRun& run, const std::vector<unsigned char>& file,
                   StoredRun& kept) = 0;
  // Best first: score, then fewer frames, then the earlier.
  virtual std::vector<StoredRun> Board(int32_t difficulty, int32_t mode, int32_t limit) = 0;
  virtual bool Find(int64_t id, StoredRun& run) = 0;
  virtual bool FindKey(const std::string& key, StoredRun& run) = 0;
  virtual bool File(int64_t id, std::vector<unsigned char>& file) = 0;
};

// Both throw std::runtime_error when the database cannot be opened or set up.
std::unique_ptr<RunStore> OpenSqliteStore(const std::string& folder);
std::unique_ptr<RunStore> OpenPostgresStore(const std::string& url, int32_t connections);
