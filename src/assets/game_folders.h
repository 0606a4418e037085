// Where the game reads its pictures, sounds and music, and where it keeps its
// saved files. Until set they are the working folder's "data" and the working
// folder itself.
#pragma once
#include <string>

void SetDataFolder(const std::string& folder);
void SetSaveFolder(const std::string& folder);
// No folder for saved files: nothing is read or written.
void KeepNoSaves();
bool SavesKept();

std::string DataPath(const char* name);
std::string SavePath(const std::string& name);
