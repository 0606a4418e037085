// The saved files' system calls on POSIX. A link is never written through,
// nor a file of another user removed to make way: those names are refused.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/common/chunk_buffer.h"
#include "platform/file_system.h"

namespace file_system {
namespace {

constexpr int kNewFileFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
constexpr mode_t kFileMode = 0644;

Outcome Failed(std::string& why, int error = errno) {
  why = std::strerror(error);
  return error == ENOENT ? Outcome::kMissing : Outcome::kFailed;
}

Kind KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return Kind::kDirectory;
  if (S_ISFIFO(mode)) return Kind::kFifo;
  if (S_ISSOCK(mode)) return Kind::kSocket;
  if (S_ISCHR(mode)) return Kind::kCharDevice;
  if (S_ISBLK(mode)) return Kind::kBlockDevice;
  if (S_ISLNK(mode)) return Kind::kLink;
  if (S_ISREG(mode)) return Kind::kRegular;
  return Kind::kOther;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// 0, or why the bytes did not all go.
int WriteAll(int fd, const unsigned char* bytes, size_t size) {
  while (size > 0) {
    const ssize_t n = write(fd, bytes, size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    if (n == 0) return EIO;
    bytes += n;
    size -= static_cast<size_t>(n);
  }
  return 0;
}

std::string NotRegular(mode_t mode) {
  return std::string(KindName(KindOf(mode))) + ", not a regular file";
}

// Why a file that would not open cannot be read: what it is when that is the
// reason (a socket cannot be opened at all), else the system's word.
std::string WhyNotOpened(const std::string& path, int error) {
  struct stat st;
  if (stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return NotRegular(st.st_mode);
  return std::strerror(error);
}

}  // namespace

bool LookAt(const std::string& path, Look& look, std::string& why) {
  struct stat st;
  look = Look();
  if (lstat(path.c_str(), &st) == 0) {
    look.kind = KindOf(st.st_mode);
    look.ours = st.st_uid == geteuid();
    return true;
  }
  if (errno == ENOENT) return true;
  why = std::strerror(errno);
  return false;
}

// Exclusive creation fails on anything at the name, a dangling link included.
// A full disk may show only at the sync or the close.
Outcome WriteNewFile(const std::string& path, const void* bytes, size_t size, std::string& why) {
  const int fd = open(path.c_str(), kNewFileFlags, kFileMode);
  if (fd < 0) {
    const int error = errno;
    why = std::strerror(error);
    return error == EEXIST ? Outcome::kTaken : Outcome::kFailed;
  }
  int error = WriteAll(fd, static_cast<const unsigned char*>(bytes), size);
  if (!error && fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && !error) error = errno;
  if (!error) return Outcome::kDone;
  unlink(path.c_str());
  why = std::strerror(error);
  return Outcome::kFailed;
}

Outcome RemoveName(const std::string& path, std::string& why) {
  return unlink(path.c_str()) == 0 ? Outcome::kDone : Failed(why);
}

Outcome MoveOver(const std::string& from, const std::string& to, std::string& why) {
  return std::rename(from.c_str(), to.c_str()) == 0 ? Outcome::kDone : Failed(why);
}

bool CanMoveOver(const std::string& path, std::string& why) {
  struct stat st;
  if (lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return true;
  why = std::strerror(EISDIR);
  return false;
}

// A folder that cannot be synced still holds the renamed files; only their
// survival of a power cut is in doubt, and nothing is left to undo.
void SyncFolderOf(const std::string& path) {
  const int fd = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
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
    auto readChunk = [fd](char* into, size_t most, int& error) -> size_t {
      ssize_t n;
      do n = ::read(fd, into, most);
      while (n < 0 && errno == EINTR);
      if (n < 0) error = errno;
      return n > 0 ? static_cast<size_t>(n) : 0;
    };
    platform_common::ChunkBuffer<decltype(readChunk)> buffer(readChunk);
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

}  // namespace file_system
