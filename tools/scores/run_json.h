// A kept run as the API gives it.
#pragma once
#include <nlohmann/json.hpp>

#include "run_store.h"

nlohmann::json RunJson(const StoredRun& run);
// The address of the run's file, and of the browser build playing it.
std::string RunFilePath(int64_t id);
std::string WatchPath(int64_t id);
