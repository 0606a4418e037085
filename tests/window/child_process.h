// Runs this test program again in a child with its own environment, for
// start-up cases that must not share the parent's SDL state.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace window_test {

constexpr const char* kChildNoDisplay = "--child-init-without-display";
constexpr const char* kChildNoAudio = "--child-init-without-audio";
constexpr const char* kChildOpenAndEnd = "--child-open-and-end";
constexpr const char* kChildWindowDestroyed = "--child-window-destroyed";
constexpr const char* kChildClientKilled = "--child-client-killed";

struct ChildResult {
  int exitCode = -1;  // -1 when it did not exit normally
  std::string output;
};

// Drops the named variables, sets the given ones (non-empty), and runs `self mode`.
ChildResult RunChild(const char* mode, const std::vector<std::string>& unset,
                     const std::vector<std::pair<std::string, std::string>>& set);

// The child side of `mode`: the process exit code, 0 for success; -1 when
// `mode` names no child.
int RunChildSide(const char* mode);

}  // namespace window_test
