/*
 * Keeps the data and save folders and the saving flag in file-level state; setting a save folder
 * turns saving back on after KeepNoSaves.
 */
#include "assets/game_folders.h"

namespace {

std::string dataFolder = "data";
std::string saveFolder;
bool savesKept = true;

// An empty folder gives the bare name; a trailing slash is not doubled.
std::string Join(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

}  // namespace

void SetDataFolder(const std::string& folder) { dataFolder = folder; }

void SetSaveFolder(const std::string& folder) {
  saveFolder = folder;
  savesKept = true;
}

void KeepNoSaves() { savesKept = false; }
bool SavesKept() { return savesKept; }

std::string DataPath(const char* name) { return Join(dataFolder, name); }
std::string SavePath(const std::string& name) { return Join(saveFolder, name); }
