/*
 * Serves the board page, its script and the run API over httplib. A submission passes, in order,
 * the per-address rate limit, the body caps, parsing, a lookup by content key, a worker's replay
 * and the store's insert, so each cheaper check comes before the dearer one. Reads go straight to
 * the store. Every refusal is a JSON object with one "error" field, and the error and exception
 * handlers give other failures that same shape.
 */
#include "scores_api.h"

#include <ctime>
#include <nlohmann/json.hpp>

#include "board_assets.h"
#include "common/replay_run.h"
#include "content_key.h"
#include "frame/run_file.h"
#include "run_json.h"
#include "worker_link.h"
#include "world/game_state.h"

namespace {

// A board request without `limit` gets 20 rows; asking for more than 100 is refused, not cut.
constexpr int32_t kBoardDefault = 20, kBoardMost = 100;
// The seconds a client is told to wait when every worker is busy.
constexpr int32_t kBusyRetrySeconds = 1;
constexpr const char* kJson = "application/json";

void Answer(httplib::Response& res, int status, const nlohmann::json& body) {
  res.status = status;
  res.set_content(body.dump(), kJson);
}

void Refuse(httplib::Response& res, int status, const std::string& why) {
  Answer(res, status, {{"error", why}});
}

std::string UtcNow() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  // gmtime_r, not gmtime: requests run on many threads at once, and gmtime shares one buffer.
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

// A whole number from `low` to `high` with nothing after it.
bool ParamNumber(const httplib::Request& req, const char* name, int32_t low, int32_t high,
                 int32_t& value) {
  // An absent parameter keeps the caller's default and counts as valid.
  if (!req.has_param(name)) return true;
  const std::string text = req.get_param_value(name);
  // Nine digits at most keep std::stoi below 2^31, so it cannot throw on overflow; a sign, a space
  // or an empty value is refused.
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
    return false;
  const int32_t read = std::stoi(text);
  if (read < low || read > high) return false;
  value = read;
  return true;
}

// The body, read against the size cap and the whole-body time limit; false
// with the answer already given.
bool ReadBody(const ServerOptions& options, httplib::Response& res,
              const httplib::ContentReader& reader, std::vector<unsigned char>& body) {
  // The deadline is set once for the whole body, not per chunk, so a client trickling bytes is cut
  // off at bodySeconds.
  const int64_t deadline = SteadyMs() + options.bodySeconds * int64_t{1000};
  bool tooBig = false, tooSlow = false;
  const bool read = reader([&](const char* data, size_t size) {
    // Returning false stops the reader; the flags record why, so the checks below can tell size
    // from time.
    if (body.size() + size > static_cast<size_t>(kRunFileMaxBytes)) return !(tooBig = true);
    if (SteadyMs() > deadline) return !(tooSlow = true);
    body.insert(body.end(), data, data + size);
    return true;
  });
  // Time spent after the last chunk still counts against the deadline.
  if (read && SteadyMs() > deadline) tooSlow = true;
  // Size is checked first, and a 413 already set on the response is answered the same way.
  if (tooBig || res.status == 413) {
    Refuse(res, 413, "a run file is at most " + std::to_string(kRunFileMaxBytes) + " bytes");
    return false;
  }
  if (tooSlow) {
    Refuse(res, 408, "the body took longer than " + std::to_string(options.bodySeconds) + " s");
    return false;
  }
  if (!read) {
    Refuse(res, 400, "the body could not be read");
    return false;
  }
  return true;
}

void Submit(ScoresService& service, const httplib::Request& req, httplib::Response& res,
            const httplib::ContentReader& reader) {
  int32_t retry = 0;
  // The limit is taken before the body is read, so a refused client's body is never read.
  if (!service.rate.Take(req.remote_addr, SteadyMs(), retry)) {
    res.set_header("Retry-After", std::to_string(retry));
    Refuse(res, 429, "too many submissions from this address");
    return;
  }
  std::vector<unsigned char> body;
  if (!ReadBody(service.options, res, reader, body)) return;
  RunFile run;
  std::string why;
  if (!ParseRunFile(body, run, why)) {
    Refuse(res, 422, why);
    return;
  }
  // The key is looked up before verifying, so a file that is already kept skips the replay
  // entirely.
  const std::string key = ContentKey(run);
  StoredRun kept;
  if (service.store.FindKey(key, kept)) {
    nlohmann::json answer = RunJson(kept);
    answer["duplicate"] = true;
    Answer(res, 200, answer);
    return;
  }
  Verdict verdict;
  switch (service.pool.Verify(body, verdict)) {
    case VerifierPool::Outcome::kBusy:
      res.set_header("Retry-After", std::to_string(kBusyRetrySeconds));
      Refuse(res, 503, "every verifier is busy");
      return;
    case VerifierPool::Outcome::kFailed: Refuse(res, 500, "the run could not be verified"); return;
    case VerifierPool::Outcome::kDone: break;
  }
  if (!verdict.playable) {
    Refuse(res, 422, verdict.why);
    return;
  }
  // Name, difficulty, mode, start stage and lank come from the file; frames, stage, score, result
  // and hash come from the server's own replay.
  StoredRun stored;
  stored.key = key;
  stored.name = run.name;
  stored.difficulty = run.difficulty;
  stored.mode = run.mode;
  stored.startStage = run.stage;
  stored.lank = run.lank;
  stored.frames = verdict.frames;
  stored.stage = verdict.stage;
  stored.score = verdict.score;
  stored.result = verdict.result;
  stored.hash = HashText(verdict.hash);
  stored.submitted = UtcNow();
  // Another request may have kept the same key since FindKey. Add then returns the earlier row and
  // false, which is answered as a duplicate with 200.
  const bool added = service.store.Add(stored, body, kept);
  nlohmann::json answer = RunJson(kept);
  answer["duplicate"] = !added;
  Answer(res, added ? 201 : 200, answer);
}

void Board(ScoresService& service, const httplib::Request& req, httplib::Response& res) {
  int32_t difficulty = kNormal, mode = kRunFromStart, limit = kBoardDefault;
  if (!ParamNumber(req, "difficulty", 0, kDifficultyCount - 1, difficulty) ||
      !ParamNumber(req, "mode", kRunFromStart, kRunStageSelect, mode) ||
      !ParamNumber(req, "limit", 1, kBoardMost, limit)) {
    Refuse(res, 400,
           "difficulty 0 to " + std::to_string(kDifficultyCount - 1) +
               ", mode 0 or 1, limit 1 to " + std::to_string(kBoardMost));
    return;
  }
  nlohmann::json runs = nlohmann::json::array();
  // Ranks follow the store's order, best first, so the first row is rank 1.
  int32_t rank = 1;
  for (const StoredRun& run : service.store.Board(difficulty, mode, limit)) {
    nlohmann::json row = RunJson(run);
    row["rank"] = rank++;
    runs.push_back(row);
  }
  Answer(res, 200, {{"difficulty", difficulty}, {"mode", mode}, {"runs", runs}});
}

int64_t IdOf(const httplib::Request& req) { return std::stoll(req.matches[1].str()); }

}  // namespace

void AddRoutes(httplib::Server& server, ScoresService& service) {
  server.Get("/", [](const httplib::Request&, httplib::Response& res) {
    res.set_header("Content-Security-Policy",
                   "default-src 'self'; style-src 'self' 'unsafe-inline'");
    res.set_content(kBoardHtml, "text/html; charset=utf-8");
  });
  server.Get("/board.js", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(kBoardJs, "text/javascript; charset=utf-8");
  });
  server.Post("/api/runs", [&service](const httplib::Request& req, httplib::Response& res,
                                      const httplib::ContentReader& reader) {
    Submit(service, req, res, reader);
  });
  server.Get("/api/runs", [&service](const httplib::Request& req, httplib::Response& res) {
    Board(service, req, res);
  });
  // Ids are at most 18 digits, so every one fits an int64_t.
  server.Get(R"(/api/runs/(\d{1,18}))",
             [&service](const httplib::Request& req, httplib::Response& res) {
               StoredRun run;
               if (!service.store.Find(IdOf(req), run)) return Refuse(res, 404, "no such run");
               Answer(res, 200, RunJson(run));
             });
  server.Get(R"(/api/runs/(\d{1,18})/file)",
             [&service](const httplib::Request& req, httplib::Response& res) {
               std::vector<unsigned char> file;
               if (!service.store.File(IdOf(req), file)) return Refuse(res, 404, "no such run");
               res.set_header("Content-Disposition",
                              "attachment; filename=\"morvane-" + req.matches[1].str() + ".run\"");
               res.set_content(std::string(file.begin(), file.end()), "application/octet-stream");
             });
  server.set_error_handler([](const httplib::Request&, httplib::Response& res) {
    // Handlers that already wrote a body, such as every Refuse above, keep it; only a bare status
    // gets the JSON error shape.
    if (res.body.empty()) Refuse(res, res.status, "HTTP " + std::to_string(res.status));
  });
  server.set_exception_handler(
      [](const httplib::Request&, httplib::Response& res, const std::exception_ptr&) {
        // Exceptions from the stores, such as a lost database or a missing kept run, end here as a
        // 500.
        Refuse(res, 500, "the server failed on this request");
      });
}
