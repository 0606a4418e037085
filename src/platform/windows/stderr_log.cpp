// A program built for the Windows desktop has no stderr unless whoever
// started it handed one over (a console redirect, Wine). Without one, every
// line the game says goes to morvane.log beside the settings, begun anew at
// each start. Linked into the program itself, so it is in place before main.
#include <windows.h>

#include <cstdio>
#include <string>

#include "platform/common/program_name.h"
#include "platform/platform.h"
#include "platform/windows/wide_path.h"

namespace {

constexpr char kLogName[] = ".log";

bool HasStderr() {
  const HANDLE handle = GetStdHandle(STD_ERROR_HANDLE);
  return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

struct StderrToLog {
  StderrToLog() {
    if (HasStderr()) return;
    const char* folder = UserConfigFolder(kProgramName);
    if (!folder) return;
    const std::string log = std::string(folder) + kProgramName + kLogName;
    if (_wfreopen(windows_kit::WidePath(log).c_str(), L"w", stderr))
      setvbuf(stderr, nullptr, _IONBF, 0);
  }
};

const StderrToLog stderrToLog;

}  // namespace
