// The saved files' system calls on Windows, through the wide-character calls
// so that any folder name works. What the POSIX calls refuse, and what
// happens here instead:
// - links: a symbolic link or junction (any reparse point) at a name is
//   "a link"; a new file is created with CREATE_NEW on the name itself, so
//   it is never written through one, and a move or a removal acts on the
//   link, not on what it leads to;
// - FIFOs and sockets: a folder holds neither (pipes live in their own
//   namespace), and a read is refused unless the handle opened is a disk
//   file that is not a folder;
// - other owners: every file is taken as the player's. Windows keeps other
//   users out of the player's %APPDATA% by its access rights, and a file the
//   player may not remove fails at the removal with the system's reason.
// A move replaces the old file in one step and returns only once the move
// is on the disk (MOVEFILE_WRITE_THROUGH), so a folder needs no sync.
#include <windows.h>

#include <cstring>

#include "platform/common/chunk_buffer.h"
#include "platform/file_system.h"
#include "platform/windows/wide_path.h"

namespace file_system {
namespace {

using windows_kit::WidePath;

// The system's own sentence, without its full stop and line end.
std::string Words(DWORD error) {
  char* text = nullptr;
  const DWORD length = FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<char*>(&text), 0, nullptr);
  std::string words = length ? std::string(text, length) : "error " + std::to_string(error);
  LocalFree(text);
  while (!words.empty() && (words.back() == '\n' || words.back() == '\r' || words.back() == '.'))
    words.pop_back();
  return words;
}

bool IsMissing(DWORD error) {
  return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

Outcome Failed(std::string& why, DWORD error = GetLastError()) {
  why = Words(error);
  return IsMissing(error) ? Outcome::kMissing : Outcome::kFailed;
}

Kind KindOf(DWORD attributes) {
  if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) return Kind::kLink;
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) return Kind::kDirectory;
  if (attributes & FILE_ATTRIBUTE_DEVICE) return Kind::kCharDevice;
  return Kind::kRegular;
}

std::string NotRegular(Kind kind) { return std::string(KindName(kind)) + ", not a regular file"; }

// What an open handle is: a disk file that is not a folder is regular.
Kind KindOfHandle(HANDLE file) {
  switch (GetFileType(file)) {
    case FILE_TYPE_DISK: break;
    case FILE_TYPE_PIPE: return Kind::kFifo;
    case FILE_TYPE_CHAR: return Kind::kCharDevice;
    default: return Kind::kOther;
  }
  BY_HANDLE_FILE_INFORMATION info;
  if (!GetFileInformationByHandle(file, &info)) return Kind::kOther;
  return info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY ? Kind::kDirectory : Kind::kRegular;
}

// 0, or why the bytes did not all go.
DWORD WriteAll(HANDLE file, const unsigned char* bytes, size_t size) {
  constexpr size_t kMostAtOnce = 1 << 20;
  while (size > 0) {
    DWORD written = 0;
    const DWORD chunk = static_cast<DWORD>(size < kMostAtOnce ? size : kMostAtOnce);
    if (!WriteFile(file, bytes, chunk, &written, nullptr)) return GetLastError();
    if (written == 0) return ERROR_WRITE_FAULT;
    bytes += written;
    size -= written;
  }
  return 0;
}

}  // namespace

bool LookAt(const std::string& path, Look& look, std::string& why) {
  look = Look();
  const DWORD attributes = GetFileAttributesW(WidePath(path).c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES) {
    look.kind = KindOf(attributes);
    look.ours = true;
    return true;
  }
  const DWORD error = GetLastError();
  if (IsMissing(error)) return true;
  why = Words(error);
  return false;
}

// CREATE_NEW fails on anything at the name; with FILE_FLAG_OPEN_REPARSE_POINT
// a link there, even a dangling one, is the name's own file.
Outcome WriteNewFile(const std::string& path, const void* bytes, size_t size, std::string& why) {
  const std::wstring name = WidePath(path);
  const HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    why = Words(error);
    // A folder at the name is refused as access denied.
    const bool taken = error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS ||
                       GetFileAttributesW(name.c_str()) != INVALID_FILE_ATTRIBUTES;
    return taken ? Outcome::kTaken : Outcome::kFailed;
  }
  // A full disk may show only at the flush.
  DWORD error = WriteAll(file, static_cast<const unsigned char*>(bytes), size);
  if (!error && !FlushFileBuffers(file)) error = GetLastError();
  if (!CloseHandle(file) && !error) error = GetLastError();
  if (!error) return Outcome::kDone;
  DeleteFileW(name.c_str());
  why = Words(error);
  return Outcome::kFailed;
}

Outcome RemoveName(const std::string& path, std::string& why) {
  return DeleteFileW(WidePath(path).c_str()) ? Outcome::kDone : Failed(why);
}

Outcome MoveOver(const std::string& from, const std::string& to, std::string& why) {
  const DWORD how = MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH;
  return MoveFileExW(WidePath(from).c_str(), WidePath(to).c_str(), how) ? Outcome::kDone
                                                                        : Failed(why);
}

bool CanMoveOver(const std::string& path, std::string& why) {
  const DWORD attributes = GetFileAttributesW(WidePath(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
    return true;
  why = std::strerror(EISDIR);
  return false;
}

void SyncFolderOf(const std::string&) {}

ReadOutcome ReadRegularFile(const std::string& path, const std::function<void(std::istream&)>& read,
                            std::string& why) {
  const std::wstring name = WidePath(path);
  const HANDLE file = CreateFileW(name.c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    if (IsMissing(error)) return ReadOutcome::kMissing;
    // A folder will not open as a file at all.
    const DWORD attributes = GetFileAttributesW(name.c_str());
    const bool folder =
        attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
    why = folder ? NotRegular(Kind::kDirectory) : Words(error);
    return ReadOutcome::kRefused;
  }
  ReadOutcome outcome = ReadOutcome::kRefused;
  const Kind kind = KindOfHandle(file);
  if (kind != Kind::kRegular) {
    why = NotRegular(kind);
  } else {
    auto readChunk = [file](char* into, size_t most, int& error) -> size_t {
      DWORD got = 0;
      if (!ReadFile(file, into, static_cast<DWORD>(most), &got, nullptr)) {
        error = static_cast<int>(GetLastError());
        return 0;
      }
      return got;
    };
    platform_common::ChunkBuffer<decltype(readChunk)> buffer(readChunk);
    std::istream in(&buffer);
    read(in);
    if (buffer.error())
      why = Words(static_cast<DWORD>(buffer.error()));
    else
      outcome = ReadOutcome::kRead;
  }
  CloseHandle(file);
  return outcome;
}

}  // namespace file_system
