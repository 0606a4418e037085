#include "saves/fresh_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "saves/regular_file.h"

namespace {

constexpr int kFileFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
constexpr mode_t kFileMode = 0644;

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

}  // namespace

std::string TemporaryOf(const std::string& path) { return path + ".tmp"; }

bool OurOwnFileAt(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid();
}

FreshFile::FreshFile(const std::string& path) : path_(path), temporary_(TemporaryOf(path)) {}

FreshFile::~FreshFile() {
  if (created_) unlink(temporary_.c_str());
}

bool FreshFile::Fail(int error) {
  why_ = std::strerror(error);
  return false;
}

// Exclusive creation fails on anything at the name, a dangling link included.
// A regular file of ours there is a save that never finished; unlinking it
// removes the name only, so even a file swapped in meanwhile is not touched.
int FreshFile::Create() {
  int fd = open(temporary_.c_str(), kFileFlags, kFileMode);
  if (fd >= 0 || errno != EEXIST) return fd;
  struct stat st;
  if (lstat(temporary_.c_str(), &st) != 0) return -1;
  if (!S_ISREG(st.st_mode) || st.st_uid != geteuid()) {
    why_ = temporary_ + " is in the way: " + KindOfFile(st.st_mode) +
           (S_ISREG(st.st_mode) ? " of another user" : "");
    return -1;
  }
  if (unlink(temporary_.c_str()) != 0) return -1;
  return open(temporary_.c_str(), kFileFlags, kFileMode);
}

bool FreshFile::Write(const void* bytes, size_t size) {
  why_.clear();
  const int fd = Create();
  if (fd < 0) return why_.empty() ? Fail(errno) : false;
  created_ = true;
  // A full disk may show only at the sync or the close.
  int error = WriteAll(fd, static_cast<const unsigned char*>(bytes), size);
  if (!error && fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && !error) error = errno;
  return error ? Fail(error) : true;
}

bool FreshFile::CanReplace() {
  struct stat st;
  if (lstat(path_.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return Fail(EISDIR);
  return true;
}

bool FreshFile::Replace() {
  if (std::rename(temporary_.c_str(), path_.c_str()) != 0) return Fail(errno);
  created_ = false;
  return true;
}

// A folder that cannot be synced still holds the renamed files; only their
// survival of a power cut is in doubt, and nothing is left to undo.
void SyncFolderOf(const std::string& path) {
  const int fd = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}
