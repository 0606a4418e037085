// The program's and the user's folders. SDL answers these before SDL_Init, so
// the game can look for its data before it opens a window.
#include <SDL.h>

#include <cstdlib>
#include <string>

#include "platform/common/config_folder.h"
#include "platform/platform.h"

namespace {

std::string programFolder, userDataFolder, userConfigFolder, folderError;

const char* Keep(char* path, std::string& into) {
  if (!path) {
    folderError = SDL_GetError();
    return nullptr;
  }
  into = path;
  SDL_free(path);
  return into.c_str();
}

}  // namespace

const char* ProgramFolder() { return Keep(SDL_GetBasePath(), programFolder); }
// An empty organisation keeps the folder at $XDG_DATA_HOME/<program>/.
const char* UserDataFolder(const char* programName) {
  return Keep(SDL_GetPrefPath("", programName), userDataFolder);
}
const char* UserConfigFolder(const char* programName) {
  userConfigFolder = platform_common::ConfigFolder(std::getenv("XDG_CONFIG_HOME"),
                                                   std::getenv("HOME"), programName);
  if (!userConfigFolder.empty()) return userConfigFolder.c_str();
  folderError = "neither XDG_CONFIG_HOME nor HOME names a folder";
  return nullptr;
}
const char* FolderError() { return folderError.c_str(); }
