/*
 * Runs the scores server as a child process for a test. The constructor forks and execs it, then
 * learns its port from the first line it prints through a pipe. Stop sends SIGTERM and falls back
 * to Kill9, and the destructor calls Stop. TempPostgres starts a database through a helper script,
 * whose output line gives its folder and URL, and queries it with psql, both through Output.
 * TempFolder makes a unique folder and removes it.
 */
#include "server_process.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

namespace {

// Milliseconds: the wait for the port line, and the grace after SIGTERM before SIGKILL.
constexpr int kStartMs = 30000, kStopMs = 10000;

// The first line the server prints names its port.
int ReadPort(int fd) {
  std::string line;
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartMs);
  char c = 0;
  while (std::chrono::steady_clock::now() < end) {
    pollfd wait{fd, POLLIN, 0};
    // Polls in 100 ms steps so the deadline is checked while the server is silent; reading one
    // byte at a time takes nothing from the pipe past the newline.
    if (poll(&wait, 1, 100) <= 0) continue;
    // End of file or an error means the server exited before printing, so the port is 0.
    if (read(fd, &c, 1) != 1) return 0;
    if (c == '\n') break;
    line += c;
  }
  int port = 0;
  return std::sscanf(line.c_str(), "listening on http://127.0.0.1:%d/", &port) == 1 ? port : 0;
}

// A command's standard output, trimmed.
std::string Output(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    pclose(pipe);
  }
  while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
  return out;
}

}  // namespace

ServerProcess::ServerProcess(const std::vector<std::string>& arguments) {
  // Port 0 lets the server choose a free port, which it then prints.
  std::vector<std::string> all = {MORVANE_SCORES, "--port", "0"};
  all.insert(all.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  int out[2];
  if (pipe(out) != 0) {
    ADD_FAILURE() << "no pipe for the server's output";
    return;
  }
  pid_ = fork();
  if (pid_ == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    execv(argv[0], argv.data());
    // Reached only when execv fails, so the child never goes on into test code.
    _exit(127);
  }
  close(out[1]);
  port_ = ReadPort(out[0]);
  close(out[0]);
  if (port_ == 0) ADD_FAILURE() << "the server did not start";
}

ServerProcess::~ServerProcess() { Stop(); }

std::unique_ptr<httplib::Client> ServerProcess::Client() const {
  auto client = std::make_unique<httplib::Client>("127.0.0.1", port_);
  client->set_read_timeout(60, 0);
  return client;
}

void ServerProcess::Kill9() {
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);
  // Reaping the child leaves no zombie, and pid_ -1 makes later Stop and Kill9 calls do nothing.
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

void ServerProcess::Stop() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  for (int waited = 0; waited < kStopMs; waited += 50) {
    if (waitpid(pid_, nullptr, WNOHANG) == pid_) {
      pid_ = -1;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  Kill9();
}

TempPostgres::TempPostgres() {
  const std::string started = Output(std::string(MORVANE_TEMP_POSTGRES) + " start");
  // The helper prints the folder and the URL separated by the first space.
  const size_t space = started.find(' ');
  if (space == std::string::npos) {
    ADD_FAILURE() << "PostgreSQL did not start";
    return;
  }
  folder_ = started.substr(0, space);
  url_ = started.substr(space + 1);
}

TempPostgres::~TempPostgres() {
  if (!folder_.empty()) Output(std::string(MORVANE_TEMP_POSTGRES) + " stop " + folder_);
}

std::string TempPostgres::Query(const std::string& sql) const {
  return Output("psql -qtAX '" + url_ + "' -c \"" + sql + "\"");
}

TempFolder::TempFolder() {
  char name[] = "/tmp/morvane-scores-test.XXXXXX";
  if (mkdtemp(name)) path_ = name;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}
