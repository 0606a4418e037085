// The runs table as both stores have it, and the statements they share.
// Figures are the server's own play's; `file` is the run file as sent.
#pragma once

// One column order serves the inserts, the select and both RowOf functions. id is left out because
// each database assigns it.
#define kRunColumns                                                                        \
  "content_key, name, difficulty, mode, start_stage, lank, frames, stage, score, result, " \
  "hash, submitted"
#define kSelectColumns "SELECT id, " kRunColumns " FROM runs"
// Equal scores go to the run with fewer frames, then to the lower id, the one inserted first.
#define kBoardOrder "ORDER BY score DESC, frames ASC, id ASC"

// The UNIQUE content_key is the conflict target that both inserts rely on.
#define kTableColumns                                                                   \
  "content_key TEXT NOT NULL UNIQUE, name TEXT NOT NULL, difficulty INTEGER NOT NULL, " \
  "mode INTEGER NOT NULL, start_stage INTEGER NOT NULL, lank INTEGER NOT NULL, "        \
  "frames INTEGER NOT NULL, stage INTEGER NOT NULL, score INTEGER NOT NULL, "           \
  "result INTEGER NOT NULL, hash TEXT NOT NULL, submitted TEXT NOT NULL"
// Covers the board's filter on difficulty and mode and its first sort key.
#define kBoardIndex "CREATE INDEX IF NOT EXISTS runs_board ON runs (difficulty, mode, score DESC)"

inline constexpr const char* kSqliteSchema =
    "CREATE TABLE IF NOT EXISTS runs (id INTEGER PRIMARY KEY, " kTableColumns
    ", file BLOB NOT NULL); " kBoardIndex;
inline constexpr const char* kPostgresSchema =
    "CREATE TABLE IF NOT EXISTS runs (id BIGSERIAL PRIMARY KEY, " kTableColumns
    ", file BYTEA NOT NULL); " kBoardIndex;

// RETURNING gives a row only when the insert happened. On a conflict there is none, which is how
// Add tells a new run from a kept one.
inline constexpr const char* kSqliteInsert =
    "INSERT INTO runs (" kRunColumns
    ", file) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13) "
    "ON CONFLICT (content_key) DO NOTHING RETURNING id";
inline constexpr const char* kPostgresInsert =
    "INSERT INTO runs (" kRunColumns
    ", file) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9, $10, $11, $12, $13) "
    "ON CONFLICT (content_key) DO NOTHING RETURNING id";
