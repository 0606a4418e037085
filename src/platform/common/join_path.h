// A file's path in a folder, whether or not the folder ends in a slash; the
// name alone for no folder.
#pragma once
#include <string>

inline std::string JoinPath(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}
