// What the page asks the game before it plays a run given by URL
// (index.html?run=URL, tools/web/shell.html): how many bytes a run file can
// hold, so a fetch stops there, and whether the fetched file is a run file
// the game will watch. A bare replay needs its difficulty and start from
// elsewhere, which a link does not give, so it is refused here.
#include <emscripten.h>

#include <string>

#include "frame/run_file.h"
#include "saves/watch_file.h"

extern "C" {

EMSCRIPTEN_KEEPALIVE int MorvaneRunFileMaxBytes() { return kRunFileMaxBytes; }

// "" when the file at `path` is a run file the game will watch, else why not
// in the game's own words.
EMSCRIPTEN_KEEPALIVE const char* MorvaneWhyNotWatchable(const char* path) {
  static std::string why;
  why.clear();
  WatchFile file;
  if (ReadWatchFile(path, file, why) && !file.isRunFile) {
    RunFile run;
    ParseRunFile(file.replay, run, why);
  }
  return why.c_str();
}

}  // extern "C"
