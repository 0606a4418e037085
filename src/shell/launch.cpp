/*
 * Turns the command line into a running game: options are read first, then the data folder is
 * found, an optional replay is loaded, the settings are read, the window is opened, a save folder
 * is chosen, and GameMain runs. The order is deliberate: settings are only read before the window
 * opens, and the save folder is requested afterwards because requesting it creates it. Exit status
 * is 0 for --help or --version, 2 from Refuse for bad arguments, and 1 when data, the window or
 * the watched file fails.
 */
#include "shell/launch.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "assets/assets.h"
#include "assets/data_folder.h"
#include "frame/replay.h"
#include "frame/run_file.h"
#include "platform/common/program_name.h"
#include "platform/platform.h"
#include "run/game_objects.h"
#include "saves/save_folder.h"
#include "saves/settings_file.h"
#include "saves/watch_file.h"
#include "shell/program.h"
#include "shell/watched_run.h"
#include "world/game_state.h"
#include "world/stage_data.h"

#ifndef MORVANE_INSTALLED_DATA
#error "MORVANE_INSTALLED_DATA: the installed data folder, relative to the program's folder"
#endif

namespace {

std::string Normal(const std::string& path) {
  // Purely textual, with no disk access: "/g/bin/../data" becomes "/g/data".
  return std::filesystem::path(path).lexically_normal().string();
}

bool HoldsGamePictures(const std::string& folder) {
  // A folder counts as game data only if its font picture is readable.
  return access((folder + "/" + kFontPicture).c_str(), R_OK) == 0;
}

// The build's data beside the program, else the installed data; "" for none.
std::string FindDataFolder(const std::string& programFolder) {
  // Joined with no separator, so `programFolder` is taken to end with one.
  const std::string beside = Normal(programFolder + "data");
  const std::string installed = Normal(programFolder + MORVANE_INSTALLED_DATA);
  if (HoldsGamePictures(beside)) return beside;
  if (HoldsGamePictures(installed)) return installed;
  SayLine("no game data found in %s or %s", beside.c_str(), installed.c_str());
  return "";
}

constexpr char kUsage[] =
    "usage: %s [--window] [--save-dir FOLDER] [--help] [--version]\n"
    "       %s --replay FILE [--difficulty D] [--stage-select S --lank L] [--window]\n";
constexpr char kIconPicture[] = "icon.bmp";

// The reason comes first, then the usage text; 2 marks a usage error.
int Refuse(const char* why, const char* argument) {
  SayLine("%s: %s", why, argument);
  std::fprintf(stderr, kUsage, kProgramName, kProgramName);
  return 2;
}

// The save folder named on the command line, made with its parents when
// missing; nullptr, having said why, when it cannot be.
const char* MadeSaveFolder(const char* folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // The is_directory check catches a path that already exists as something other than a folder,
  // even when no error was reported.
  if (!error && std::filesystem::is_directory(folder)) return folder;
  SayLine("cannot make the save folder %s (%s); scores will not be kept", folder,
          error ? error.message().c_str() : "not a folder");
  return nullptr;
}

// What --replay and the options that go with it asked for.
struct WatchArguments {
  const char* file = nullptr;
  // -1 means the option was not given.
  int difficulty = -1, stageSelect = -1, lank = -1;
};

// "easy" to "insane", or 0 to 3.
bool ParseDifficulty(const char* text, int& difficulty) {
  static const char* const kNames[kDifficultyCount] = {"easy", "normal", "hard", "insane"};
  for (int d = 0; d < kDifficultyCount; d++)
    if (std::strcmp(text, kNames[d]) == 0 || (text[0] == '0' + d && text[1] == '\0')) {
      difficulty = d;
      return true;
    }
  return false;
}

bool ParseWhole(const char* text, int lowest, int highest, int& value) {
  char* end = nullptr;
  const long v = std::strtol(text, &end, 10);
  // `end` catches trailing text, e.g. "5x" stops at 'x', and an empty or non-numeric string leaves
  // end == text.
  if (end == text || *end || v < lowest || v > highest) return false;
  value = static_cast<int>(v);
  return true;
}

// Takes argv[i] when it is one of the watching options, moving i past its
// value; false when it is not one. `refusal` is set for a bad value.
bool TakeWatchArgument(int argc, char** argv, int& i, WatchArguments& watch, const char*& refusal) {
  const char* arg = argv[i];
  const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
  // A missing or empty value is bad for every option here.
  bool good = value != nullptr && value[0] != '\0';
  if (std::strcmp(arg, "--replay") == 0) {
    // A second --replay is refused, not taken over the first.
    if (watch.file) good = false;
    if (good) watch.file = value;
  } else if (std::strcmp(arg, "--difficulty") == 0) {
    good = good && ParseDifficulty(value, watch.difficulty);
  } else if (std::strcmp(arg, "--stage-select") == 0) {
    good = good && ParseWhole(value, 1, kStageCount, watch.stageSelect);
  } else if (std::strcmp(arg, "--lank") == 0) {
    good = good && ParseWhole(value, 0, kMaxSelectRank, watch.lank);
  } else {
    return false;
  }
  if (!good) refusal = "needs a value it can use";
  // Skips the value even when it was bad; the caller then returns at once.
  i++;
  return true;
}

// The run to watch put in the replay buffer; 0, or the exit status having said why.
int ReadyWatch(const WatchArguments& args, WatchRequest& watch) {
  const bool startGiven = args.stageSelect >= 0 || args.lank >= 0;
  // Both options or neither: with only --stage-select given, the refusal names --lank.
  if ((args.stageSelect >= 0) != (args.lank >= 0))
    return Refuse("--stage-select and --lank go together",
                  args.stageSelect >= 0 ? "--lank" : "--stage-select");
  WatchFile file;
  std::string why;
  if (!ReadWatchFile(args.file, file, why)) {
    SayLine("cannot watch %s: %s", args.file, why.c_str());
    return 1;
  }
  if (file.isRunFile) {
    if (args.difficulty >= 0 || startGiven)
      return Refuse("a run file names its own difficulty and start", args.file);
    PutRunInput(file.run);
    // A run file supplies its own difficulty, stage and lank, and its input length as the last
    // field.
    watch = {file.run.difficulty, SelectStageOf(file.run), file.run.lank,
             static_cast<int32_t>(file.run.input.size())};
    return 0;
  }
  if (args.difficulty < 0) return Refuse("a bare replay needs --difficulty", args.file);
  PutReplay(file.replay);
  // Without a start, a bare replay begins at stage select 0 and lank 0.
  watch = {args.difficulty, startGiven ? args.stageSelect : 0, startGiven ? args.lank : 0, 0};
  return 0;
}

}  // namespace

int LaunchGame(int argc, char** argv) {
  ResetGameState();
  const char* saveDir = nullptr;
  WatchArguments watchArgs;
  for (int i = 1; i < argc; i++) {
    const char* refusal = nullptr;
    const char* arg = argv[i];
    // Watching options are tried first because they consume their value from argv.
    if (TakeWatchArgument(argc, argv, i, watchArgs, refusal)) {
      if (refusal) return Refuse(refusal, arg);
      continue;
    }
    if (std::strcmp(argv[i], "--help") == 0) {
      std::printf(kUsage, kProgramName, kProgramName);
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

  WatchRequest watch;
  if (watchArgs.file) {
    // Watch problems end the program before any window opens.
    if (const int refused = ReadyWatch(watchArgs, watch)) return refused;
  } else if (watchArgs.difficulty >= 0 || watchArgs.stageSelect >= 0 || watchArgs.lank >= 0) {
    return Refuse("only with --replay", "--difficulty, --stage-select, --lank");
  }

  // Read only: nothing is made on disk before the window opens.
  std::string whyNoSettings;
  // An empty path makes UseSettingsFile keep the defaults, and `whyNoSettings` is kept for a later
  // save attempt.
  UseSettingsFile(SettingsPath(whyNoSettings), whyNoSettings);
  // --window has already asked for a window; the settings can only ask too.
  if (!SettingsInForce().fullScreen) SetWindowed(1);

  SetWindowTitle(kWindowTitle);
  if (PlatformInit() != 0) {
    SayLine("cannot open a window: it needs a desktop session (DISPLAY or WAYLAND_DISPLAY): %s",
            PlatformError());
    return 1;
  }
  // Set only once the window exists.
  SetWindowIcon((data + "/" + kIconPicture).c_str());

  // Asked only once the window is open: asking makes the folder.
  const char* saves = saveDir ? MadeSaveFolder(saveDir) : UserDataFolder(kProgramName);
  // With --save-dir, MadeSaveFolder has already explained the failure, so only the default
  // folder's failure is reported here.
  if (!saves && !saveDir)
    SayLine("no folder for saved files (%s); scores will not be kept", FolderError());
  if (saves)
    SetSaveFolder(saves);
  else
    KeepNoSaves();
  if (!watchArgs.file) return GameMain();
  const int result = GameMain(&watch);
  // The run's ending is reported only for a watched run that ended normally.
  if (result == 0) SayHowTheRunEnded();
  return result;
}
