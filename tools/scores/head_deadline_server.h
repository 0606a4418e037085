// The HTTP server with one limit the library lacks: a request's line and
// headers must arrive whole within a deadline of their first byte. The
// library's own read limit is per read, so a client sending a header byte
// every few seconds could hold a request thread for hours.
#pragma once
#include <httplib.h>

#include <cstdint>

class HeadDeadlineServer : public httplib::Server {
 public:
  explicit HeadDeadlineServer(int32_t headSeconds) : headMs_(headSeconds * int64_t{1000}) {}

 private:
  // The library hands each accepted socket to this hook; this one serves
  // the socket's requests as the library does, through a stream that keeps
  // the deadline.
  bool process_and_close_socket(socket_t sock) override;

  int64_t headMs_;
};
