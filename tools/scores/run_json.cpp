#include "run_json.h"

#include "verdict.h"

std::string RunFilePath(int64_t id) { return "/api/runs/" + std::to_string(id) + "/file"; }

// The file's address is all digits and slashes: nothing in it needs escaping
// in a query.
std::string WatchPath(int64_t id) { return "/play/?run=" + RunFilePath(id); }

nlohmann::json RunJson(const StoredRun& run) {
  return {{"id", run.id},
          {"name", run.name},
          {"difficulty", run.difficulty},
          {"mode", run.mode},
          {"start_stage", run.startStage},
          {"lank", run.lank},
          {"frames", run.frames},
          {"stage", run.stage},
          {"score", run.score},
          {"result", ResultName(run.result)},
          {"hash", run.hash},
          {"submitted", run.submitted},
          {"verified", true},
          {"file", RunFilePath(run.id)},
          {"watch", WatchPath(run.id)}};
}
