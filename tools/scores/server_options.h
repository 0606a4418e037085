// How a morvane-scores process is set up; the command line fills it.
#pragma once
#include <cstdint>
#include <string>

struct ServerOptions {
  std::string host = "127.0.0.1";
  int32_t port = 8090;               // 0: any free port, printed when listening
  std::string data = "scores-data";  // SQLite's folder
  std::string db;                    // postgresql://... instead of SQLite
  std::string web;                   // the browser build's folder, served under /play/
  int32_t workers = 0;               // 0: one per core
  int32_t queue = 64;                // runs that may wait for a worker
  int32_t verifyMs = 10000;          // one run's play at most
  int32_t ratePerMinute = 30;        // submissions an address may make
  int32_t rateBurst = 10;
  int32_t readSeconds = 5;    // a slow client's wait for its next bytes
  int32_t headSeconds = 10;   // a request's line and headers at most
  int32_t bodySeconds = 10;   // a whole request body at most
  int32_t threads = 64;       // requests served at once
  int32_t dbConnections = 8;  // PostgreSQL only
};
