// The game keeps paths in UTF-8 (as SDL hands them over); Windows' own calls
// take UTF-16.
#pragma once
#include <windows.h>

#include <string>

namespace windows_kit {

inline std::wstring WidePath(const std::string& path) {
  const int size = MultiByteToWideChar(CP_UTF8, 0, path.c_str(), -1, nullptr, 0);
  if (size <= 0) return std::wstring();
  std::wstring wide(static_cast<size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, path.c_str(), -1, wide.data(), size);
  wide.resize(static_cast<size_t>(size) - 1);
  return wide;
}

}  // namespace windows_kit
