// Where a program's settings belong, by the XDG base directory rules.
#pragma once
#include <string>

namespace platform_common {

// "" when neither `xdgConfigHome` (used only when absolute) nor `home` gives
// a folder.
inline std::string ConfigFolder(const char* xdgConfigHome, const char* home,
                                const char* programName) {
  std::string base;
  if (xdgConfigHome && xdgConfigHome[0] == '/') {
    base = xdgConfigHome;
  } else if (home && home[0] == '/') {
    base = std::string(home) + "/.config";
  } else {
    return "";
  }
  return base + "/" + programName + "/";
}

}  // namespace platform_common
