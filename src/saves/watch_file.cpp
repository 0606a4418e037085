#include "saves/watch_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <istream>
#include <iterator>

#include "frame/replay.h"
#include "platform/file_system.h"

bool ReadWatchFile(const std::string& path, WatchFile& file, std::string& why) {
  std::vector<unsigned char> bytes;
  // One byte more than either kind holds, so an oversized run file shows.
  const size_t most = std::max<size_t>(kReplayBytes, kRunFileMaxBytes) + 1;
  const file_system::ReadOutcome outcome = file_system::ReadRegularFile(
      path,
      [&](std::istream& in) {
        bytes.resize(most);
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(most));
        bytes.resize(static_cast<size_t>(in.gcount()));
      },
      why);
  if (outcome == file_system::ReadOutcome::kMissing) why = std::strerror(ENOENT);
  if (outcome != file_system::ReadOutcome::kRead) return false;
  WatchFile read;
  if (LooksLikeRunFile(bytes)) {
    if (!ParseRunFile(bytes, read.run, why)) return false;
    read.isRunFile = true;
  } else {
    // As the game reads its own replays: at most the buffer's size.
    bytes.resize(std::min<size_t>(bytes.size(), kReplayBytes));
    read.replay = std::move(bytes);
  }
  file = std::move(read);
  return true;
}
