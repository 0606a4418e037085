// The server's limits and promises under load: a full queue answers 503, an
// address over its rate 429, a slow client is cut off, and a run answered
// 201 survives the server's kill -9, on SQLite and with two server
// processes on one PostgreSQL. Every loop here is bounded.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "run_files.h"
#include "scores_fixture.h"

namespace {

using Clock = std::chrono::steady_clock;

class ScoresLoadTest : public ScoresTest {};
class SqliteLoadTest : public ScoresTest {};
class PostgresLoadTest : public ScoresTest {};

INSTANTIATE_TEST_SUITE_P(Backends, ScoresLoadTest,
                         testing::Values(Backend::kSqlite, Backend::kPostgres), BackendName);
INSTANTIATE_TEST_SUITE_P(Sqlite, SqliteLoadTest, testing::Values(Backend::kSqlite), BackendName);
INSTANTIATE_TEST_SUITE_P(Postgres, PostgresLoadTest, testing::Values(Backend::kPostgres),
                         BackendName);

const std::vector<std::string> kNoRateLimit = {"--rate", "1000000", "--burst", "100000"};

// With one worker and room for one waiting run, a crowd of long runs sent at
// once finds the queue full: 503 with Retry-After, and that run not kept.
TEST_P(ScoresLoadTest, AFullQueueAnswers503AndKeepsNothingOfIt) {
  std::vector<std::string> arguments = {"--workers", "1", "--queue", "1"};
  arguments.insert(arguments.end(), kNoRateLimit.begin(), kNoRateLimit.end());
  const auto server = Start(arguments);
  constexpr int kClients = 12, kRounds = 4;
  std::map<int, int> statuses;
  std::set<int64_t> kept;
  bool retryAfter = true;
  std::mutex lock;
  for (int round = 0; round < kRounds && statuses[503] == 0; round++) {
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; c++)
      clients.emplace_back([&, c, round] {
        auto client = server->Client();
        const auto answer = PostRun(*client, CutRun(40000 + round * kClients + c));
        const std::lock_guard<std::mutex> hold(lock);
        statuses[answer ? answer->status : 0]++;
        if (answer && answer->status == 503)
          retryAfter &= !answer->get_header_value("Retry-After").empty();
        if (answer && answer->status == 201) kept.insert(JsonOf(answer)["id"].get<int64_t>());
      });
    for (std::thread& t : clients) t.join();
  }
  EXPECT_GT(statuses[503], 0);
  EXPECT_TRUE(retryAfter);
  for (const auto& [status, count] : statuses)
    EXPECT_TRUE(status == 201 || status == 503) << status << " x" << count;
  const auto board = server->Client()->Get("/api/runs?difficulty=3&limit=100");
  ASSERT_TRUE(board);
  EXPECT_EQ(JsonOf(board)["runs"].size(), kept.size());
}

// Submissions are limited per address; the board is not.
TEST_P(ScoresLoadTest, AnAddressOverItsRateGets429) {
  const auto server = Start({"--rate", "2", "--burst", "3"});
  auto client = server->Client();
  for (int i = 0; i < 3; i++) {
    const auto answer = PostRun(*client, Bytes("not a run"));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 422);
  }
  const auto over = PostRun(*client, CutRun(100));
  ASSERT_TRUE(over);
  EXPECT_EQ(over->status, 429);
  ASSERT_TRUE(over->has_header("Retry-After"));
  EXPECT_GE(std::stoi(over->get_header_value("Retry-After")), 1);
  for (int i = 0; i < 5; i++) {
    const auto board = client->Get("/api/runs");
    ASSERT_TRUE(board);
    EXPECT_EQ(board->status, 200);
  }
}

// A raw connection to the server; -1 when it cannot be made.
int Connect(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(static_cast<uint16_t>(port));
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
    close(fd);
    return -1;
  }
  timeval wait{20, 0};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  return fd;
}

// Whatever the server says before it closes (or 20 s pass).
std::string ReadToClose(int fd) {
  std::string answer;
  char buffer[4096];
  ssize_t got = 0;
  while ((got = recv(fd, buffer, sizeof buffer, 0)) > 0)
    answer.append(buffer, static_cast<size_t>(got));
  return answer;
}

// Sends a byte every 0.4 s until the server answers or closes, all is sent,
// or 20 s pass; the bytes sent.
size_t Trickle(int fd, const void* bytes, size_t size) {
  const auto start = Clock::now();
  const auto* at = static_cast<const char*>(bytes);
  size_t sent = 0;
  pollfd answered{fd, POLLIN, 0};
  while (sent < size && Clock::now() - start < std::chrono::seconds(20) &&
         poll(&answered, 1, 400) == 0 && send(fd, at + sent, 1, MSG_NOSIGNAL) == 1)
    sent++;
  return sent;
}

// A body or headers that trickle in, and a request that stops halfway, are cut
// off within the limits given, and nothing of them is kept. The limits are
// the HTTP layer's, the same whatever the database.
TEST_P(SqliteLoadTest, SlowClientsAreCutOff) {
  const auto server = Start({"--read-seconds", "1", "--head-seconds", "2", "--body-seconds", "2"});
  const std::vector<unsigned char> file = CutRun(1500);
  const std::string head =
      "POST /api/runs HTTP/1.1\r\nHost: x\r\nContent-Type: application/octet-stream\r\n"
      "Content-Length: " +
      std::to_string(file.size()) + "\r\n\r\n";
  {
    // A body byte every 0.4 s: never idle for the whole read limit, yet
    // far too slow for the body's.
    const int fd = Connect(server->Port());
    ASSERT_GE(fd, 0);
    const auto start = Clock::now();
    send(fd, head.data(), head.size(), MSG_NOSIGNAL);
    const size_t sent = Trickle(fd, file.data(), file.size());
    const auto cut = Clock::now() - start;
    const std::string answer = ReadToClose(fd);
    close(fd);
    // The body's limit is 2 s; the rest is room for a busy machine.
    EXPECT_LT(cut, std::chrono::seconds(8));
    EXPECT_LT(sent, file.size());
    EXPECT_EQ(answer.rfind("HTTP/1.1 408", 0), 0u) << answer;
  }
  {
    // The same trickle through the headers: the read limit alone would let
    // it hold a request thread until the headers' size cap.
    const std::string longHead =
        "GET /api/runs?difficulty=3 HTTP/1.1\r\nHost: x\r\nX-Pad: " + std::string(200, 'a') +
        "\r\n\r\n";
    const int fd = Connect(server->Port());
    ASSERT_GE(fd, 0);
    const auto start = Clock::now();
    const size_t sent = Trickle(fd, longHead.data(), longHead.size());
    const auto cut = Clock::now() - start;
    ReadToClose(fd);
    close(fd);
    // The head's limit is 2 s.
    EXPECT_LT(cut, std::chrono::seconds(8));
    EXPECT_LT(sent, longHead.size());
  }
  {
    // Half the headers, then silence: closed after the read limit.
    const int fd = Connect(server->Port());
    ASSERT_GE(fd, 0);
    const auto start = Clock::now();
    send(fd, head.data(), head.size() / 2, MSG_NOSIGNAL);
    ReadToClose(fd);
    close(fd);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(10));
  }
  const auto board = server->Client()->Get("/api/runs?difficulty=3");
  ASSERT_TRUE(board);
  EXPECT_EQ(JsonOf(board)["runs"].size(), 0u);
}

// What clients were told: each run file's frames and the id it got.
struct Acknowledged {
  std::mutex lock;
  std::map<int32_t, int64_t> ids;  // by the run's frames
  std::atomic<int> count{0};
};

// The servers' ports as the clients see them: 0 while one is down.
using Ports = std::vector<std::atomic<int>>;

// `clients` threads send distinct short runs, frames from `first` on, until
// `stop` or `most` runs each; every 201 or 200 is noted. Each run goes to
// every server in turn, so several servers race to keep it.
void Submit(const Ports& ports, int clients, int32_t first, int most, const std::atomic<bool>& stop,
            Acknowledged& acked) {
  std::vector<std::thread> threads;
  for (int c = 0; c < clients; c++)
    threads.emplace_back([&, c] {
      for (int i = 0; i < most && !stop; i++) {
        const int32_t frames = first + (i * clients + c) * 7;
        const std::vector<unsigned char> file = CutRun(frames);
        for (size_t s = 0; s < ports.size() && !stop; s++) {
          const int port = ports[(s + static_cast<size_t>(c)) % ports.size()];
          if (port == 0) continue;
          httplib::Client client("127.0.0.1", port);
          client.set_connection_timeout(2, 0);
          client.set_read_timeout(30, 0);
          const auto answer = PostRun(client, file);
          if (!answer || (answer->status != 201 && answer->status != 200)) continue;
          const int64_t id = JsonOf(answer)["id"];
          const std::lock_guard<std::mutex> hold(acked.lock);
          const auto [at, added] = acked.ids.try_emplace(frames, id);
          EXPECT_EQ(at->second, id) << "run of " << frames << " frames kept twice";
          if (added) acked.count++;
        }
      }
    });
  for (std::thread& t : threads) t.join();
}

void WaitForAcks(const Acknowledged& acked, int count) {
  const auto deadline = Clock::now() + std::chrono::seconds(30);
  while (acked.count < count && Clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

// Every acknowledged run is there with its own file.
void ExpectAllKept(const ServerProcess& server, Acknowledged& acked) {
  auto client = server.Client();
  for (const auto& [frames, id] : acked.ids) {
    const auto run = client->Get("/api/runs/" + std::to_string(id));
    ASSERT_TRUE(run);
    ASSERT_EQ(run->status, 200) << "run " << id << " of " << frames << " frames is lost";
    EXPECT_EQ(JsonOf(run)["frames"], frames);
    const auto file = client->Get("/api/runs/" + std::to_string(id) + "/file");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->body, Text(CutRun(frames)));
  }
}

// The live verify workers the server started: its children not yet ended.
std::set<pid_t> LiveWorkers(pid_t server) {
  std::set<pid_t> workers;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    // pid (command) state ppid ...; the command has no spaces here.
    std::ifstream stat(entry.path() / "stat");
    std::string pid, command, state;
    pid_t parent = 0;
    if (stat >> pid >> command >> state >> parent && parent == server && state != "Z")
      workers.insert(std::stoi(pid));
  }
  return workers;
}

// A worker killed while it waits costs no run: the run it was to play goes
// to a fresh worker and is kept as verified as any other.
TEST_P(SqliteLoadTest, KilledWorkersAreReplacedAndNoRunFails) {
  std::vector<std::string> arguments = {"--workers", "2"};
  arguments.insert(arguments.end(), kNoRateLimit.begin(), kNoRateLimit.end());
  const auto server = Start(arguments);
  auto client = server->Client();
  const auto first = PostRun(*client, CutRun(1000));
  ASSERT_TRUE(first);
  ASSERT_EQ(first->status, 201);
  const std::set<pid_t> killed = LiveWorkers(server->Pid());
  ASSERT_EQ(killed.size(), 2u);
  for (pid_t worker : killed) ASSERT_EQ(kill(worker, SIGKILL), 0);
  for (int32_t frames : {2000, 3000, 4000, 5000}) {
    const auto answer = PostRun(*client, CutRun(frames));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 201) << answer->body;
    EXPECT_EQ(JsonOf(answer)["frames"], frames);
  }
  std::set<pid_t> now = LiveWorkers(server->Pid());
  EXPECT_FALSE(now.empty());
  for (pid_t worker : killed) EXPECT_EQ(now.count(worker), 0u) << "a killed worker still plays";
}

// Kill -9 while runs pour in, start again on the same folder: every run the
// server answered 201 (or 200) is there.
TEST_P(SqliteLoadTest, EveryAcknowledgedRunSurvivesKill9) {
  auto server = Start(kNoRateLimit);
  Ports ports(1);
  ports[0] = server->Port();
  Acknowledged acked;
  std::atomic<bool> stop{false};
  std::thread load([&] { Submit(ports, 8, 200, 400, stop, acked); });
  WaitForAcks(acked, 40);
  server->Kill9();
  ports[0] = 0;
  stop = true;
  load.join();
  ASSERT_GE(acked.count, 40);
  const auto again = Start(kNoRateLimit);
  ExpectAllKept(*again, acked);
}

// Two server processes on one database take the same runs at once; one is
// killed with -9 mid-load and started again. Every acknowledged run is
// there exactly once.
TEST_P(PostgresLoadTest, TwoServersKeepEveryAcknowledgedRunOnceThroughAKill9) {
  auto a = Start(kNoRateLimit);
  const auto b = Start(kNoRateLimit);
  Ports ports(2);
  ports[0] = a->Port();
  ports[1] = b->Port();
  Acknowledged acked;
  std::atomic<bool> stop{false};
  std::thread load([&] { Submit(ports, 8, 200, 60, stop, acked); });
  WaitForAcks(acked, 40);
  a->Kill9();
  ports[0] = 0;
  a = Start(kNoRateLimit);
  ports[0] = a->Port();
  load.join();
  ASSERT_GE(acked.count, 40);
  ExpectAllKept(*a, acked);
  ExpectAllKept(*b, acked);
  EXPECT_EQ(postgres_->Query("SELECT count(*) - count(DISTINCT content_key) FROM runs"), "0");
  EXPECT_GE(std::stoi(postgres_->Query("SELECT count(*) FROM runs")), acked.count.load());
}

}  // namespace
