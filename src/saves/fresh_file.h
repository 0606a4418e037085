// A new copy of a saved file, written in full beside it under a temporary
// name that this save created itself, then put in the file's place by a
// rename. Nothing is ever written through a link or into a file found lying
// at the temporary name: only our own leftover (a regular file of this user,
// from a save cut short) is removed to make way.
#pragma once
#include <cstddef>
#include <string>

class FreshFile {
 public:
  explicit FreshFile(const std::string& path);
  // The temporary goes unless it has replaced the file.
  ~FreshFile();
  FreshFile(const FreshFile&) = delete;
  FreshFile& operator=(const FreshFile&) = delete;

  // Creates the temporary, writes the bytes and syncs them to the disk.
  bool Write(const void* bytes, size_t size);
  // False when the rename is bound to fail: a folder holds the file's name.
  bool CanReplace();
  bool Replace();
  // After a failure, the temporary stays: it tells a later save that this
  // file was never replaced (record_pair.h).
  void KeepTemporary() { created_ = false; }

  const std::string& path() const { return path_; }
  // Why the last step failed.
  const std::string& why() const { return why_; }

 private:
  // Clears the temporary's name of a save of ours cut short.
  bool MakeWay();

  std::string path_, temporary_, why_;
  bool created_ = false;
};

// The temporary's name beside `path`.
std::string TemporaryOf(const std::string& path);
// Whether `path` names a regular file of this user, as a save of ours that
// was cut short leaves.
bool OurOwnFileAt(const std::string& path);
