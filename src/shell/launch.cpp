#include "shell/launch.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "assets/assets.h"
#include "assets/game_folders.h"
#include "platform/platform.h"
#include "run/game_objects.h"
#include "shell/program.h"

#ifndef MORVANE_INSTALLED_DATA
#error "MORVANE_INSTALLED_DATA: the installed data folder, relative to the program's folder"
#endif

namespace {

constexpr char kProgramName[] = "morvane";

std::string Normal(const std::string& path) {
  return std::filesystem::path(path).lexically_normal().string();
}

bool HoldsGamePictures(const std::string& folder) {
  return access((folder + "/" + kFontPicture).c_str(), R_OK) == 0;
}

// The build's data beside the program, else the installed data; "" for none.
std::string FindDataFolder(const std::string& programFolder) {
  const std::string beside = Normal(programFolder + "data");
  const std::string installed = Normal(programFolder + MORVANE_INSTALLED_DATA);
  if (HoldsGamePictures(beside)) return beside;
  if (HoldsGamePictures(installed)) return installed;
  std::fprintf(stderr, "%s: no game data found in %s or %s\n", kProgramName, beside.c_str(),
               installed.c_str());
  return "";
}

int Usage() {
  std::fprintf(stderr, "usage: %s [--window] [--save-dir FOLDER]\n", kProgramName);
  return 2;
}

}  // namespace

int LaunchGame(int argc, char** argv) {
  ResetGameState();
  const char* saveDir = nullptr;
  for (int i = 1; i < argc; i++) {
    if (std::strcmp(argv[i], "--window") == 0) {
      SetWindowed(1);
    } else if (std::strcmp(argv[i], "--save-dir") == 0 && i + 1 < argc && !saveDir &&
               argv[i + 1][0] != '\0') {  // "" would quietly mean the working folder
      saveDir = argv[++i];
    } else {
      return Usage();
    }
  }

  const char* programFolder = ProgramFolder();
  if (!programFolder) {
    std::fprintf(stderr, "%s: cannot find its data, its own folder is unknown: %s\n", kProgramName,
                 FolderError());
    return 1;
  }
  const std::string data = FindDataFolder(programFolder);
  if (data.empty()) return 1;
  SetDataFolder(data);

  // Asked only once the data is found: asking makes the folder.
  const char* saves = saveDir ? saveDir : UserDataFolder(kProgramName);
  if (saves) {
    SetSaveFolder(saves);
  } else {
    std::fprintf(stderr, "%s: no folder for saved files (%s); scores will not be kept\n",
                 kProgramName, FolderError());
    KeepNoSaves();
  }
  return GameMain();
}
