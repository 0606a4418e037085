// The player's name a run file carries. A name is text anyone may see beside
// a score, so it is held to rules a reader can trust: valid UTF-8, no control
// character, at most kRunNameMaxChars characters. A page still escapes it.
#pragma once
#include <cstdint>
#include <string>

constexpr int32_t kRunNameMaxChars = 24;
// UTF-8 takes at most four bytes a character.
constexpr int32_t kRunNameMaxBytes = 4 * kRunNameMaxChars;

// False, with the reason in `why`, for a name that breaks a rule.
bool IsCleanRunName(const std::string& name, std::string& why);
// What a player typed, made to keep the rules: invalid bytes and control
// characters dropped, spaces at either end trimmed, the rest cut to length.
std::string CleanRunName(const std::string& typed);
