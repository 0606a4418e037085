// The routes: the board page, its script, the API and the browser build.
#pragma once
#include <httplib.h>

#include "rate_limit.h"
#include "run_store.h"
#include "server_options.h"
#include "verifier_pool.h"

struct ScoresService {
  const ServerOptions& options;
  RunStore& store;
  VerifierPool& pool;
  RateLimit& rate;
};

void AddRoutes(httplib::Server& server, ScoresService& service);
