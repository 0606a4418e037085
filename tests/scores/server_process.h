// A morvane-scores process for a test: started on a free loopback port,
// stopped (or killed) by the test, always gone when the object is.
#pragma once
#include <httplib.h>
#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

class ServerProcess {
 public:
  // Waits until it takes requests; fails the test when it does not.
  explicit ServerProcess(const std::vector<std::string>& arguments);
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  bool Running() const { return pid_ > 0; }
  pid_t Pid() const { return pid_; }
  int Port() const { return port_; }
  std::unique_ptr<httplib::Client> Client() const;
  void Kill9();
  // SIGTERM, then SIGKILL if it lingers.
  void Stop();

 private:
  pid_t pid_ = -1;
  int port_ = 0;
};

// A throwaway PostgreSQL (tools/scores/temp_postgres.sh), stopped and removed
// with the object.
class TempPostgres {
 public:
  TempPostgres();
  ~TempPostgres();
  TempPostgres(const TempPostgres&) = delete;
  TempPostgres& operator=(const TempPostgres&) = delete;
  const std::string& Url() const { return url_; }
  // One value from a query through psql; "" on failure.
  std::string Query(const std::string& sql) const;

 private:
  std::string folder_, url_;
};

// A fresh folder under the system's temporary folder, removed with the object.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};
