/*
 * Starts another program as a child with fork and execve, with its standard output and error sent
 * to a log file, then follows it until it ends. Running polls waitpid without blocking and records
 * the exit code the first time the child is reaped. Wait repeats that poll every 20 ms until a
 * deadline and kills the child once the deadline has passed. The destructor kills and reaps a
 * child that is still running. Environment builds the list that the constructor turns into the
 * child's environment.
 */
#include "program_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

namespace window_test {

// Every inherited variable named in `changes` is dropped, and only the changes with a non-empty
// value are added after the inherited ones. For example, {{"HOME","/x"},{"DISPLAY",""}} removes
// both variables and adds HOME=/x.
Env Environment(const Env& changes) {
  Env env;
  for (char** e = environ; *e; e++) {
    const std::string entry = *e;
    const size_t eq = entry.find('=');
    const std::string name = entry.substr(0, eq);
    bool changed = false;
    for (const auto& c : changes) changed = changed || c.first == name;
    if (!changed) env.push_back({name, entry.substr(eq + 1)});
  }
  for (const auto& c : changes)
    if (!c.second.empty()) env.push_back(c);
  return env;
}

Program::Program(const std::vector<std::string>& argv, const Env& env, const std::string& cwd,
                 const std::string& log)
    : log_(log) {
  // Everything the child needs is built before fork: only exec follows it.
  std::vector<std::string> strings = argv;
  std::vector<std::string> envStrings;
  for (const auto& e : env) envStrings.push_back(e.first + "=" + e.second);
  std::vector<char*> args, envp;
  for (std::string& s : strings) args.push_back(&s[0]);
  args.push_back(nullptr);
  for (std::string& s : envStrings) envp.push_back(&s[0]);
  envp.push_back(nullptr);
  // O_CLOEXEC closes this descriptor at exec, but the copies made by dup2 onto 1 and 2 don't carry
  // the flag, so the child's output still reaches the log.
  const int out = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  pid_ = fork();
  if (pid_ == 0) {
    // Exit code 126 means the log could not be opened or the folder could not be entered, and 127
    // means execve failed. execve does no PATH search, so argv[0] must be a path.
    if (out < 0 || chdir(cwd.c_str()) != 0) _exit(126);
    dup2(out, 1);
    dup2(out, 2);
    execve(args[0], args.data(), envp.data());
    _exit(127);
  }
  if (out >= 0) close(out);
}

Program::~Program() {
  if (Running()) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

bool Program::Running() {
  if (pid_ <= 0 || exited_) return false;
  int status = 0;
  if (waitpid(pid_, &status, WNOHANG) != pid_) return true;
  exited_ = true;
  exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return false;
}

int Program::Wait(double seconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (Running() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // A child killed here keeps exitCode_ at -1, because its status is never read.
  if (Running()) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    exited_ = true;
  }
  return exitCode_;
}

std::string Program::Output() const {
  std::ifstream in(log_, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace window_test
