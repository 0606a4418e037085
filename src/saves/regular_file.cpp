#include "saves/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <streambuf>

namespace {

// A stream over the descriptor that was checked, so the name is never opened
// a second time. A read error ends the stream and is kept for the caller.
class DescriptorBuffer : public std::streambuf {
 public:
  explicit DescriptorBuffer(int fd) : fd_(fd) {}
  int error() const { return error_; }

 protected:
  int_type underflow() override {
    ssize_t n;
    do n = ::read(fd_, buffer_, sizeof buffer_);
    while (n < 0 && errno == EINTR);
    if (n < 0) error_ = errno;
    if (n <= 0) return traits_type::eof();
    setg(buffer_, buffer_, buffer_ + n);
    return traits_type::to_int_type(buffer_[0]);
  }

 private:
  int fd_;
  int error_ = 0;
  char buffer_[4096] = {};
};

std::string NotRegular(mode_t mode) {
  return std::string(KindOfFile(mode)) + ", not a regular file";
}

// Why a file that would not open cannot be read: what it is when that is the
// reason (a socket cannot be opened at all), else the system's word.
std::string WhyNotOpened(const std::string& path, int error) {
  struct stat st;
  if (stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return NotRegular(st.st_mode);
  return std::strerror(error);
}

}  // namespace

const char* KindOfFile(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISLNK(mode)) return "a symbolic link";
  if (S_ISREG(mode)) return "a regular file";
  return "an unknown kind of file";
}

ReadOutcome ReadRegularFile(const std::string& path, const std::function<void(std::istream&)>& read,
                            std::string& why) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return ReadOutcome::kMissing;
    why = WhyNotOpened(path, errno);
    return ReadOutcome::kRefused;
  }
  struct stat st;
  ReadOutcome outcome = ReadOutcome::kRefused;
  if (fstat(fd, &st) != 0) {
    why = std::strerror(errno);
  } else if (!S_ISREG(st.st_mode)) {
    why = NotRegular(st.st_mode);
  } else {
    DescriptorBuffer buffer(fd);
    std::istream in(&buffer);
    read(in);
    if (buffer.error())
      why = std::strerror(buffer.error());
    else
      outcome = ReadOutcome::kRead;
  }
  close(fd);
  return outcome;
}
