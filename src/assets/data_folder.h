// Where the game reads its pictures, sounds and music: until set, the
// working folder's "data".
#pragma once
#include <string>

void SetDataFolder(const std::string& folder);
std::string DataPath(const char* name);
