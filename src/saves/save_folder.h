// Where the game keeps its saved files: until set, the working folder.
#pragma once
#include <string>

void SetSaveFolder(const std::string& folder);
// No folder for saved files: nothing is read or written.
void KeepNoSaves();
bool SavesKept();

std::string SavePath(const std::string& name);
