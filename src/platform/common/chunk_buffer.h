// A read-only stream over an open file, refilled a chunk at a time by the
// system's own read call, so the name is never opened a second time. A read
// error ends the stream and is kept for the caller.
#pragma once
#include <streambuf>

namespace platform_common {

// `ReadChunk(char* into, size_t most, int& error)` gives the bytes read, 0 at
// the end or on an error (then set).
template <typename ReadChunk>
class ChunkBuffer : public std::streambuf {
 public:
  explicit ChunkBuffer(ReadChunk readChunk) : readChunk_(readChunk) {}
  int error() const { return error_; }

 protected:
  int_type underflow() override {
    const size_t n = readChunk_(buffer_, sizeof buffer_, error_);
    if (n == 0) return traits_type::eof();
    setg(buffer_, buffer_, buffer_ + n);
    return traits_type::to_int_type(buffer_[0]);
  }

 private:
  ReadChunk readChunk_;
  int error_ = 0;
  char buffer_[4096] = {};
};

}  // namespace platform_common
