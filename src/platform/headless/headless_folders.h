// The headless kit's answers to ProgramFolder, UserDataFolder and
// UserConfigFolder, set by the tests. All start unknown; headless::Reset
// makes them unknown again.
#pragma once

namespace headless {

// nullptr: the system cannot tell, with `reason` as FolderError().
void SetProgramFolder(const char* folder, const char* reason = "unknown");
void SetUserDataFolder(const char* folder, const char* reason = "unknown");
void SetUserConfigFolder(const char* folder, const char* reason = "unknown");
// Calls of UserDataFolder so far, and the name it was last asked for.
int UserDataFolderCalls();
const char* UserDataFolderName();
void ResetFolders();

}  // namespace headless
