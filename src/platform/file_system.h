// The system's calls under the saved files: what lies at a name, a file
// written new and flushed to the disk, a name moved over another in one
// step, a regular file read through the very handle that was checked.
// posix/ and windows/ each give them; src/saves builds the guarantees of a
// save on them.
#pragma once
#include <cstddef>
#include <functional>
#include <istream>
#include <string>

namespace file_system {

enum class Kind {
  kNothing,
  kRegular,
  kDirectory,
  kFifo,
  kSocket,
  kCharDevice,
  kBlockDevice,
  kLink,
  kOther
};

struct Look {
  Kind kind = Kind::kNothing;
  // Owned by the user the game runs as.
  bool ours = false;
};

// What lies at the name itself, a link not followed; kNothing when nothing
// does. False, with why, when the system cannot tell.
bool LookAt(const std::string& path, Look& look, std::string& why);
// "a FIFO", "a directory", ...
const char* KindName(Kind kind);

enum class Outcome { kDone, kMissing, kTaken, kFailed };

// Creates the file, never over anything at its name nor through a link,
// writes the bytes and flushes them to the disk: kTaken, with nothing
// written, when the name is in use.
Outcome WriteNewFile(const std::string& path, const void* bytes, size_t size, std::string& why);
// Removes the name (a link, never what it leads to); kMissing when nothing
// had it.
Outcome RemoveName(const std::string& path, std::string& why);
// Puts `from` in the place of `to` in one step, replacing what `to` named;
// kMissing when nothing has the name `from`.
Outcome MoveOver(const std::string& from, const std::string& to, std::string& why);
// False, with why, when a move onto `path` is bound to fail: a folder holds
// the name.
bool CanMoveOver(const std::string& path, std::string& why);
// Makes the moves done in the file's folder last through a crash, and keeps
// them in the order they were made.
void SyncFolderOf(const std::string& path);

enum class ReadOutcome { kRead, kMissing, kRefused };

// Hands the file's contents to `read` when it is a regular file (a link is
// followed to one). The open never waits: a FIFO in a file's place would
// otherwise block until a writer came. Otherwise `why` says what the file is,
// or the system's reason it cannot be read; a missing file is kMissing.
ReadOutcome ReadRegularFile(const std::string& path, const std::function<void(std::istream&)>& read,
                            std::string& why);

}  // namespace file_system
