// The program's name, which names its folders and starts every line it says.
#pragma once
#include <cstdarg>
#include <cstdio>
#include <string>

inline constexpr char kProgramName[] = "morvane";

// MinGW-w64's C++ library fills formats by C99 (%zu and all), not by the
// Windows runtime's rules that `printf` means to GCC there.
#ifdef __MINGW32__
#define MORVANE_PRINTF gnu_printf
#else
#define MORVANE_PRINTF printf
#endif

// One whole line on stderr: "morvane: ", then `format` filled as printf does.
// Written in one call, so a line from the save writer's thread never splits
// one of the game's.
__attribute__((format(MORVANE_PRINTF, 1, 2))) inline void SayLine(const char* format, ...) {
  va_list args, again;
  va_start(args, format);
  va_copy(again, args);
  const int length = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  std::string text(length > 0 ? static_cast<size_t>(length) + 1 : 1, '\0');
  std::vsnprintf(text.data(), text.size(), format, again);
  va_end(again);
  std::fprintf(stderr, "%s: %s\n", kProgramName, text.c_str());
}
