// Whether a call returns in time. It runs on a thread of its own; one still
// blocked when the time is up is left behind, so that a hang fails the test
// that met it instead of stopping the whole run.
#pragma once
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <thread>

// Long enough for a loaded machine; a blocked open never returns at all.
constexpr std::chrono::seconds kNoHangLimit{20};

inline bool FinishesWithin(std::chrono::seconds limit, const std::function<void()>& work) {
  auto done = std::make_shared<std::promise<void>>();
  std::future<void> finished = done->get_future();
  std::thread([work, done] {
    work();
    done->set_value();
  }).detach();
  return finished.wait_for(limit) == std::future_status::ready;
}
