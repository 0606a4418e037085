// The settings' folder on Linux, by the XDG base directory rules.
#include <cstdlib>
#include <string>

#include "platform/common/config_folder.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"

const char* UserConfigFolder(const char* programName) {
  // Static, so the returned pointer outlives the call; each call rebuilds it, which may invalidate
  // a pointer returned earlier.
  static std::string userConfigFolder;
  userConfigFolder = platform_common::ConfigFolder(std::getenv("XDG_CONFIG_HOME"),
                                                   std::getenv("HOME"), programName);
  if (!userConfigFolder.empty()) return userConfigFolder.c_str();
  // An empty result means neither variable gave a folder.
  sdl_backend::SetFolderError("neither XDG_CONFIG_HOME nor HOME names a folder");
  return nullptr;
}
