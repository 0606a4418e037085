// A file a player asks to watch: a run file, or a bare replay as the game
// saves one, which needs its difficulty and start from elsewhere.
#pragma once
#include <string>
#include <vector>

#include "frame/run_file.h"

struct WatchFile {
  bool isRunFile = false;
  RunFile run;                        // a run file's
  std::vector<unsigned char> replay;  // a bare replay's bytes, at most a buffer's
};

// Only a regular file is read. False, with the reason in `why`, for a file
// that cannot be read or a run file that does not parse.
bool ReadWatchFile(const std::string& path, WatchFile& file, std::string& why);
