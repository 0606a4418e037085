// morvane-scores: the score server. Every submitted run file is played again
// on a verify worker, and only what that play shows is kept and ranked.
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

#include "common/command_line.h"
#include "head_deadline_server.h"
#include "scores_api.h"

namespace {

// Printed to stderr after each error message by Usage, and alone on stdout for --help.
const char kUsage[] =
    "usage: morvane-scores [--host H] [--port P] [--data DIR | --db postgresql://...]\n"
    "                      [--web DIR] [--workers N] [--queue N] [--rate PER_MINUTE]\n"
    "                      [--burst N] [--read-seconds S] [--head-seconds S]\n"
    "                      [--body-seconds S]\n"
    "Serves the board on http://H:P/ (127.0.0.1:8090), the API under /api/runs and\n"
    "the browser build's folder under /play/. --port 0 takes a free port; the\n"
    "first line printed names it. SQLite in DIR (scores-data) unless --db.\n";

// Every option error exits with status 2 through here.
int Usage(const std::string& why) {
  std::fprintf(stderr, "morvane-scores: %s\n%s", why.c_str(), kUsage);
  return 2;
}

// 0 when read, else the exit status having said why.
int ReadOptions(int argc, char** argv, ServerOptions& o) {
  // Every option except --help takes a value, which is read as the next argument.
  for (int i = 1; i < argc; i++) {
    const std::string arg = argv[i];
    if (arg == "--help") {
      std::printf("%s", kUsage);
      // --help exits at once, wherever it stands among the arguments.
      std::exit(0);
    }
    if (i + 1 >= argc) return Usage("no value for " + arg);
    const char* value = argv[++i];
    // Text options are copied as given; no check is made on their contents.
    std::string* text = arg == "--host"   ? &o.host
                        : arg == "--data" ? &o.data
                        : arg == "--db"   ? &o.db
                        : arg == "--web"  ? &o.web
                                          : nullptr;
    int32_t* number = arg == "--port"           ? &o.port
                      : arg == "--workers"      ? &o.workers
                      : arg == "--queue"        ? &o.queue
                      : arg == "--rate"         ? &o.ratePerMinute
                      : arg == "--burst"        ? &o.rateBurst
                      : arg == "--read-seconds" ? &o.readSeconds
                      : arg == "--head-seconds" ? &o.headSeconds
                      : arg == "--body-seconds" ? &o.bodySeconds
                                                : nullptr;
    int parsed = 0;
    // --port and --workers may be 0, every other number starts at 1; --port stops at 65535, the
    // others at 1000000.
    if (text) {
      *text = value;
    } else if (number && ParseNumber(value, arg == "--port" || arg == "--workers" ? 0 : 1,
                                     arg == "--port" ? 65535 : 1000000, parsed)) {
      *number = parsed;
    } else {
      // A known number option with a bad value and an unknown argument get different messages.
      return Usage(number ? "bad value for " + arg : "unknown argument " + arg);
    }
  }
  // 0 workers means one for each hardware thread; hardware_concurrency can return 0, so at least
  // one is kept.
  if (o.workers == 0)
    o.workers = static_cast<int32_t>(std::max(1u, std::thread::hardware_concurrency()));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--verify-worker") == 0) return RunVerifyWorker();
  ServerOptions options;
  if (const int failed = ReadOptions(argc, argv, options)) return failed;
  // A client gone mid-answer, or a worker gone mid-run, is an error to
  // handle where it happens, not a reason to stop.
  signal(SIGPIPE, SIG_IGN);
  // A non-empty --db selects PostgreSQL, otherwise SQLite in the data folder; a store that fails
  // to open throws and exits with status 1.
  std::unique_ptr<RunStore> store;
  try {
    store = options.db.empty() ? OpenSqliteStore(options.data)
                               : OpenPostgresStore(options.db, options.dbConnections);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "morvane-scores: %s\n", e.what());
    return 1;
  }
  VerifierPool pool(options.workers, options.queue, options.verifyMs);
  RateLimit rate(options.ratePerMinute, options.rateBurst);
  // The service keeps the store, pool and rate limit, which live in main's frame and so outlast
  // the server.
  ScoresService service{options, *store, pool, rate};

  // Each request's line and headers must arrive within headSeconds of the first byte.
  HeadDeadlineServer server(options.headSeconds);
  const int32_t threads = options.threads;
  server.new_task_queue = [threads] {
    return new httplib::ThreadPool(static_cast<size_t>(threads));
  };
  // Request bodies are capped at the largest run file.
  server.set_payload_max_length(static_cast<size_t>(kRunFileMaxBytes));
  // One setting, --read-seconds, limits reads, writes and the wait between keep-alive requests.
  server.set_read_timeout(options.readSeconds, 0);
  server.set_write_timeout(options.readSeconds, 0);
  server.set_keep_alive_timeout(options.readSeconds);
  AddRoutes(server, service);
  // A --web folder that cannot be mounted is a usage error with status 2.
  if (!options.web.empty() && !server.set_mount_point("/play", options.web))
    return Usage("no browser build in " + options.web);

  // bind_to_any_port returns the port it chose, or a negative value on failure; the bool from
  // bind_to_port is turned into the same form.
  const int port = options.port == 0
                       ? server.bind_to_any_port(options.host)
                       : (server.bind_to_port(options.host, options.port) ? options.port : -1);
  if (port < 0) {
    std::fprintf(stderr, "morvane-scores: cannot listen on %s:%d\n", options.host.c_str(),
                 options.port);
    return 1;
  }
  // This first line names the real port, which matters with --port 0.
  std::printf("listening on http://%s:%d/ with %d verify workers, %s\n", options.host.c_str(), port,
              options.workers,
              options.db.empty() ? ("SQLite in " + options.data).c_str() : "PostgreSQL");
  // Flushed so a reader on a pipe sees the port before listening blocks.
  std::fflush(stdout);
  // Blocks while serving, and returns 0 only when listening ends without error.
  return server.listen_after_bind() ? 0 : 1;
}
