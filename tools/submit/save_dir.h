// The folder the game keeps its records in when started with no --save-dir:
// SDL's folder for a program's own data on Linux.
#pragma once
#include <string>

// "" when neither XDG_DATA_HOME nor HOME is set.
std::string GameSaveFolder();
