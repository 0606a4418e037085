// The settings' folder on Windows: the saved files' own, %APPDATA%\<program>\,
// as Windows keeps a program's settings with the rest of its roaming data.
#include "platform/platform.h"

const char* UserConfigFolder(const char* programName) { return UserDataFolder(programName); }
