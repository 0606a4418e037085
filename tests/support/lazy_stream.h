// A stream made as it is read, for inputs too big to hold: `head` once, then
// `fill` over and over, `size` bytes in all. It counts what was taken.
#pragma once
#include <algorithm>
#include <cstdint>
#include <streambuf>
#include <string>
#include <utility>

class LazyBuffer : public std::streambuf {
 public:
  LazyBuffer(std::string head, std::string fill, uint64_t size)
      : head_(std::move(head)), fill_(std::move(fill)), size_(size) {}
  // Bytes handed to the reader, not those made ahead in the buffer.
  uint64_t Taken() const { return made_ - static_cast<uint64_t>(egptr() - gptr()); }

 protected:
  int_type underflow() override {
    if (made_ == size_) return traits_type::eof();
    const auto n = static_cast<size_t>(std::min<uint64_t>(sizeof chunk_, size_ - made_));
    for (size_t i = 0; i < n; i++, made_++)
      chunk_[i] =
          made_ < head_.size() ? head_[made_] : fill_[(made_ - head_.size()) % fill_.size()];
    setg(chunk_, chunk_, chunk_ + n);
    return traits_type::to_int_type(chunk_[0]);
  }

 private:
  std::string head_, fill_;
  uint64_t size_, made_ = 0;
  char chunk_[4096] = {};
};
