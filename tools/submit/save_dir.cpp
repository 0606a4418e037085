/*
 * Uses $XDG_DATA_HOME, else $HOME/.local/share, followed by the program's name; a variable set to
 * "" counts as unset.
 */
#include "save_dir.h"

#include <cstdlib>

#include "platform/common/program_name.h"

std::string GameSaveFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && *data) return std::string(data) + "/" + kProgramName;
  const char* home = std::getenv("HOME");
  if (home && *home) return std::string(home) + "/.local/share/" + kProgramName;
  return "";
}
