// Another program run as a child, the way a launcher runs it.
#pragma once
#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

namespace window_test {

using Env = std::vector<std::pair<std::string, std::string>>;

// This process's environment with the named variables replaced or dropped
// (an empty value drops the variable).
Env Environment(const Env& changes);

// A program started with exactly the given environment, in `cwd`, with its
// output in `log`; nothing passes through a shell. Killed if left running.
class Program {
 public:
  Program(const std::vector<std::string>& argv, const Env& env, const std::string& cwd,
          const std::string& log);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  pid_t pid() const { return pid_; }
  bool Running();
  // The exit code, or -1 when it had to be killed or died of a signal.
  int Wait(double seconds);
  std::string Output() const;

 private:
  std::string log_;
  pid_t pid_ = -1;
  bool exited_ = false;
  int exitCode_ = -1;
};

}  // namespace window_test
