// The program's and the user's folders in the browser. The data is packed at
// /data beside the program at /; saved files live in the page's IndexedDB,
// mounted through IDBFS and read back before the game reads its saves. Every
// save ends in fsync, which on this mount writes the folder to IndexedDB and
// waits for it, so a save is kept once it returns.
#include <emscripten.h>

#include <string>

#include "platform/platform.h"

namespace {

constexpr char kSavesRoot[] = "/saves/";

std::string userDataFolder, folderError;

// 0 once the folder is mounted and holds what the page saved before. This
// emscripten's fsync drops the error of a failed flush, so the mount tells
// the page itself, and the page says so while play goes on.
// (The preprocessor would split an arrow, so plain functions.)
EM_ASYNC_JS(int, MountSavedFolder, (const char* folder), {
  const path = UTF8ToString(folder);
  try {
    FS.mkdirTree(path);
    const mount = FS.mount(IDBFS, {}, path).mount;
    mount.type = Object.create(IDBFS);
    mount.type.syncfs = function(mount, populate, done) {
      IDBFS.syncfs(
          mount, populate, function(error) {
            if (error && !populate && Module.onSaveFailed) Module.onSaveFailed(error);
            done(error);
          });
    };
  } catch (error) {
    return -1;
  }
  return await new Promise(function(done) {
    FS.syncfs(
        true, function(error) { done(error ? -1 : 0); });
  });
});

}  // namespace

const char* ProgramFolder() { return "/"; }

const char* UserDataFolder(const char* programName) {
  if (!userDataFolder.empty()) return userDataFolder.c_str();
  const std::string folder = kSavesRoot + std::string(programName) + "/";
  if (MountSavedFolder(folder.c_str()) != 0) {
    folderError = "the browser keeps no storage for this page";
    return nullptr;
  }
  userDataFolder = folder;
  return userDataFolder.c_str();
}

// The settings are kept beside the saved files, in the page's own storage.
const char* UserConfigFolder(const char* programName) { return UserDataFolder(programName); }

const char* FolderError() { return folderError.c_str(); }
