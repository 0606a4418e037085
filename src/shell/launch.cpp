#include "shell/launch.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "assets/assets.h"
#include "assets/data_folder.h"
#include "platform/common/program_name.h"
#include "platform/platform.h"
#include "run/game_objects.h"
#include "saves/save_folder.h"
#include "saves/settings_file.h"
#include "shell/program.h"

#ifndef MORVANE_INSTALLED_DATA
#error "MORVANE_INSTALLED_DATA: the installed data folder, relative to the program's folder"
#endif

namespace {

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
  SayLine("no game data found in %s or %s", beside.c_str(), installed.c_str());
  return "";
}

constexpr char kUsage[] = "usage: %s [--window] [--save-dir FOLDER] [--help] [--version]\n";
constexpr char kIconPicture[] = "icon.bmp";

int Refuse(const char* why, const char* argument) {
  SayLine("%s: %s", why, argument);
  std::fprintf(stderr, kUsage, kProgramName);
  return 2;
}

// The save folder named on the command line, made with its parents when
// missing; nullptr, having said why, when it cannot be.
const char* MadeSaveFolder(const char* folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!error && std::filesystem::is_directory(folder)) return folder;
  SayLine("cannot make the save folder %s (%s); scores will not be kept", folder,
          error ? error.message().c_str() : "not a folder");
  return nullptr;
}

}  // namespace

int LaunchGame(int argc, char** argv) {
  ResetGameState();
  const char* saveDir = nullptr;
  for (int i = 1; i < argc; i++) {
    if (std::strcmp(argv[i], "--help") == 0) {
      std::printf(kUsage, kProgramName);
      return 0;
    } else if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("%s %s\n", kProgramName, MORVANE_VERSION);
      return 0;
    } else if (std::strcmp(argv[i], "--window") == 0) {
      SetWindowed(1);
    } else if (std::strcmp(argv[i], "--save-dir") != 0) {
      return Refuse("unknown argument", argv[i]);
    } else if (saveDir) {
      return Refuse("given twice", argv[i]);
    } else if (i + 1 == argc || argv[i + 1][0] == '\0') {  // "" would mean the working folder
      return Refuse("needs a folder", argv[i]);
    } else {
      saveDir = argv[++i];
    }
  }

  const char* programFolder = ProgramFolder();
  if (!programFolder) {
    SayLine("cannot find its data, its own folder is unknown: %s", FolderError());
    return 1;
  }
  const std::string data = FindDataFolder(programFolder);
  if (data.empty()) return 1;
  SetDataFolder(data);

  // Read only: nothing is made on disk before the window opens.
  std::string whyNoSettings;
  UseSettingsFile(SettingsPath(whyNoSettings), whyNoSettings);
  // --window has already asked for a window; the settings can only ask too.
  if (!SettingsInForce().fullScreen) SetWindowed(1);

  SetWindowTitle(kWindowTitle);
  if (PlatformInit() != 0) {
    SayLine("cannot open a window: it needs a desktop session (DISPLAY or WAYLAND_DISPLAY): %s",
            PlatformError());
    return 1;
  }
  SetWindowIcon((data + "/" + kIconPicture).c_str());

  // Asked only once the window is open: asking makes the folder.
  const char* saves = saveDir ? MadeSaveFolder(saveDir) : UserDataFolder(kProgramName);
  if (!saves && !saveDir)
    SayLine("no folder for saved files (%s); scores will not be kept", FolderError());
  if (saves)
    SetSaveFolder(saves);
  else
    KeepNoSaves();
  return GameMain();
}
