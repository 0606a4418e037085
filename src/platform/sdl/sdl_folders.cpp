// The program's and the user's folders. SDL answers these before SDL_Init, so
// the game can look for its data before it opens a window.
#include <SDL.h>

#include <string>

#include "platform/platform.h"
#include "platform/sdl/sdl_backend.h"

namespace {

std::string programFolder, userDataFolder, folderError;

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
// An empty organisation keeps the folder at $XDG_DATA_HOME/<program>/, or
// %APPDATA%\<program>\ on Windows.
const char* UserDataFolder(const char* programName) {
  return Keep(SDL_GetPrefPath("", programName), userDataFolder);
}
const char* FolderError() { return folderError.c_str(); }

void sdl_backend::SetFolderError(const std::string& why) { folderError = why; }
