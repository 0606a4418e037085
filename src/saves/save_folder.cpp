/*
 * Holds the save folder and whether saves are kept; setting a folder turns saving back on, and
 * names join onto it.
 */
#include "saves/save_folder.h"

#include "platform/common/join_path.h"

namespace {

std::string saveFolder;
bool savesKept = true;

}  // namespace

void SetSaveFolder(const std::string& folder) {
  saveFolder = folder;
  savesKept = true;
}

void KeepNoSaves() { savesKept = false; }
bool SavesKept() { return savesKept; }

std::string SavePath(const std::string& name) { return JoinPath(saveFolder, name); }
