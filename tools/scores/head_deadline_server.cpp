#include "head_deadline_server.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "worker_link.h"

namespace {

constexpr size_t kReadBuffer = 4096;
constexpr int64_t kNoDeadline = -1;

// True once fd is ready for events within ms, a deadline's end counted in.
bool WaitFor(int fd, int16_t events, int64_t ms) {
  pollfd p{fd, events, 0};
  int ready = 0;
  do {
    ready = poll(&p, 1, static_cast<int>(std::max<int64_t>(ms, 0)));
  } while (ready < 0 && errno == EINTR);
  return ready > 0;
}

void AddressOf(bool peer, int fd, std::string& ip, int& port) {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  auto* a = reinterpret_cast<sockaddr*>(&address);
  if ((peer ? getpeername(fd, a, &length) : getsockname(fd, a, &length)) != 0) return;
  char host[NI_MAXHOST], service[NI_MAXSERV];
  if (getnameinfo(a, length, host, sizeof host, service, sizeof service,
                  NI_NUMERICHOST | NI_NUMERICSERV) != 0)
    return;
  ip = host;
  port = std::atoi(service);
}

// A socket read through a buffer, as the library's own stream does (its
// line reader asks for one byte at a time), that fails a read once the
// head's deadline has passed. The head ends at its blank line.
class HeadDeadlineStream : public httplib::Stream {
 public:
  HeadDeadlineStream(int fd, int64_t readMs, int64_t writeMs)
      : fd_(fd), readMs_(readMs), writeMs_(writeMs) {}

  void StartHead(int64_t headMs) {
    deadline_ = SteadyMs() + headMs;
    tail_ = 0;
  }

  bool is_readable() const override { return WaitFor(fd_, POLLIN, WaitMs()); }
  bool is_writable() const override { return WaitFor(fd_, POLLOUT, writeMs_); }

  ssize_t read(char* ptr, size_t size) override {
    if (next_ == end_) {
      if (!is_readable()) return -1;
      ssize_t got = 0;
      do {
        got = recv(fd_, buffer_, kReadBuffer, 0);
      } while (got < 0 && errno == EINTR);
      if (got <= 0) return got;
      next_ = 0;
      end_ = static_cast<size_t>(got);
    }
    const size_t n = std::min(size, end_ - next_);
    std::memcpy(ptr, buffer_ + next_, n);
    next_ += n;
    Watch(ptr, n);
    return static_cast<ssize_t>(n);
  }

  ssize_t write(const char* ptr, size_t size) override {
    if (!is_writable()) return -1;
    ssize_t sent = 0;
    do {
      sent = send(fd_, ptr, size, MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    return sent;
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    AddressOf(true, fd_, ip, port);
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    AddressOf(false, fd_, ip, port);
  }
  socket_t socket() const override { return fd_; }

 private:
  // The read limit, cut short by the head's deadline while the head is read.
  int64_t WaitMs() const {
    if (deadline_ == kNoDeadline) return readMs_;
    return std::min(readMs_, deadline_ - SteadyMs());
  }

  // Follows the bytes handed on for the blank line that ends the head.
  void Watch(const char* bytes, size_t n) {
    static const char kHeadEnd[] = "\r\n\r\n";
    for (size_t i = 0; i < n && deadline_ != kNoDeadline; i++) {
      tail_ = bytes[i] == kHeadEnd[tail_] ? tail_ + 1 : (bytes[i] == '\r' ? 1 : 0);
      if (tail_ == 4) deadline_ = kNoDeadline;
    }
  }

  int fd_;
  int64_t readMs_, writeMs_;
  int64_t deadline_ = kNoDeadline;
  size_t tail_ = 0;  // bytes of the head's end seen so far
  char buffer_[kReadBuffer]{};
  size_t next_ = 0, end_ = 0;
};

}  // namespace

bool HeadDeadlineServer::process_and_close_socket(socket_t sock) {
  HeadDeadlineStream stream(sock, read_timeout_sec_ * 1000 + read_timeout_usec_ / 1000,
                            write_timeout_sec_ * 1000 + write_timeout_usec_ / 1000);
  bool served = false;
  // Keep-alive as the library keeps it: at most so many requests, each
  // awaited for at most the keep-alive limit, the last one told so.
  for (size_t left = keep_alive_max_count_;
       svr_sock_ != INVALID_SOCKET && left > 0 &&
       WaitFor(sock, POLLIN, keep_alive_timeout_sec_ * int64_t{1000});
       left--) {
    stream.StartHead(headMs_);
    bool closed = false;
    served = process_request(stream, left == 1, closed, nullptr);
    if (!served || closed) break;
  }
  shutdown(sock, SHUT_RDWR);
  close(sock);
  return served;
}
