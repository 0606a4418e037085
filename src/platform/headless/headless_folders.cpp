/*
 * Keeps the tests' answers to the three folder queries in one function-local static, which
 * ProgramFolder, UserDataFolder and UserConfigFolder read back. An answer is either a known
 * folder, returned as a pointer into that static, or unknown, in which case its reason is copied
 * into the shared error that FolderError reports. UserDataFolder also counts its calls and records
 * the name it was given. ResetFolders replaces the whole state with a fresh default.
 */
#include "platform/headless/headless_folders.h"

#include <string>

#include "platform/platform.h"

namespace headless {
namespace {

struct Answer {
  bool known = false;
  std::string folder;
  std::string reason = "unknown";
};

struct Folders {
  Answer program, userData, userConfig;
  int userDataCalls = 0;
  std::string userDataName;
  std::string error;
};

Folders& F() {
  static Folders folders;
  return folders;
}

// A null folder marks the answer unknown; a null reason is stored as an empty string.
void Set(Answer& answer, const char* folder, const char* reason) {
  answer.known = folder != nullptr;
  answer.folder = folder ? folder : "";
  answer.reason = reason ? reason : "";
}

const char* Give(const Answer& answer) {
  // The pointer stays valid until this answer is next set or the folders are reset.
  if (answer.known) return answer.folder.c_str();
  // Only a failed query writes the error, so a later success leaves the earlier reason in
  // FolderError.
  F().error = answer.reason;
  return nullptr;
}

}  // namespace

void SetProgramFolder(const char* folder, const char* reason) { Set(F().program, folder, reason); }
void SetUserDataFolder(const char* folder, const char* reason) {
  Set(F().userData, folder, reason);
}
void SetUserConfigFolder(const char* folder, const char* reason) {
  Set(F().userConfig, folder, reason);
}
int UserDataFolderCalls() { return F().userDataCalls; }
const char* UserDataFolderName() { return F().userDataName.c_str(); }
void ResetFolders() { F() = Folders(); }

}  // namespace headless

const char* ProgramFolder() { return headless::Give(headless::F().program); }
const char* UserDataFolder(const char* programName) {
  headless::F().userDataCalls++;
  headless::F().userDataName = programName ? programName : "";
  return headless::Give(headless::F().userData);
}
const char* UserConfigFolder(const char*) { return headless::Give(headless::F().userConfig); }
const char* FolderError() { return headless::F().error.c_str(); }
