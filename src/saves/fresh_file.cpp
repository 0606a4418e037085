/*
 * Writes a file's new contents under a temporary name beside it, then renames that over the file.
 * Write creates the temporary; if the name is taken, MakeWay clears it only when it is a regular
 * file of ours, and the write is tried once more. created_ marks a temporary this object made and
 * must remove on destruction; Replace and KeepTemporary clear it.
 */
#include "saves/fresh_file.h"

#include "platform/file_system.h"

using file_system::Outcome;

std::string TemporaryOf(const std::string& path) { return path + ".tmp"; }

bool OurOwnFileAt(const std::string& path) {
  file_system::Look look;
  std::string why;
  return file_system::LookAt(path, look, why) && look.kind == file_system::Kind::kRegular &&
         look.ours;
}

FreshFile::FreshFile(const std::string& path) : path_(path), temporary_(TemporaryOf(path)) {}

FreshFile::~FreshFile() {
  std::string why;
  if (created_) file_system::RemoveName(temporary_, why);
}

// A regular file of ours at the temporary's name is a save that never
// finished; removing it removes the name only, so even a file swapped in
// meanwhile is not touched.
bool FreshFile::MakeWay() {
  file_system::Look look;
  if (!file_system::LookAt(temporary_, look, why_)) return false;
  const bool regular = look.kind == file_system::Kind::kRegular;
  if (!regular || !look.ours) {
    why_ = temporary_ + " is in the way: " + file_system::KindName(look.kind) +
           (regular ? " of another user" : "");
    return false;
  }
  return file_system::RemoveName(temporary_, why_) != Outcome::kFailed;
}

bool FreshFile::Write(const void* bytes, size_t size) {
  why_.clear();
  Outcome made = file_system::WriteNewFile(temporary_, bytes, size, why_);
  if (made == Outcome::kTaken) {
    if (!MakeWay()) return false;
    made = file_system::WriteNewFile(temporary_, bytes, size, why_);
  }
  // Set only when this object created the temporary, so the destructor never removes a file it did
  // not make.
  created_ = made == Outcome::kDone;
  return created_;
}

bool FreshFile::CanReplace() { return file_system::CanMoveOver(path_, why_); }

bool FreshFile::Replace() {
  if (file_system::MoveOver(temporary_, path_, why_) != Outcome::kDone) return false;
  // The temporary now is the file itself, so the destructor must leave it.
  created_ = false;
  return true;
}
