#include "frame/run_name.h"

#include <vector>

namespace {

constexpr uint32_t kNoCharacter = 0xFFFFFFFF;

// The character starting at `at` and its length in bytes; kNoCharacter for
// a byte that starts no valid sequence (overlong forms, surrogates and values
// past U+10FFFF included), with a length of 1 so a reader skips just it.
uint32_t NextCharacter(const std::string& text, size_t at, size_t& length) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  length = 1;
  if (lead < 0x80) return lead;
  size_t more = 0;
  uint32_t value = 0, lowest = 0;
  if ((lead & 0xE0) == 0xC0) {
    more = 1, value = lead & 0x1Fu, lowest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    more = 2, value = lead & 0x0Fu, lowest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    more = 3, value = lead & 0x07u, lowest = 0x10000;
  } else {
    return kNoCharacter;
  }
  if (at + more >= text.size()) return kNoCharacter;
  for (size_t i = 1; i <= more; i++) {
    if ((byte(at + i) & 0xC0) != 0x80) return kNoCharacter;
    value = value << 6 | (byte(at + i) & 0x3Fu);
  }
  if (value < lowest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
    return kNoCharacter;
  length = more + 1;
  return value;
}

// C0, DEL and C1, and the line and paragraph separators that break a line
// as a newline does.
bool IsControl(uint32_t c) {
  return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

}  // namespace

bool IsCleanRunName(const std::string& name, std::string& why) {
  if (name.size() > static_cast<size_t>(kRunNameMaxBytes)) {
    why = "the name is longer than " + std::to_string(kRunNameMaxChars) + " characters";
    return false;
  }
  int32_t characters = 0;
  for (size_t at = 0, length = 0; at < name.size(); at += length, characters++) {
    const uint32_t c = NextCharacter(name, at, length);
    if (c == kNoCharacter) {
      why = "the name is not valid UTF-8";
      return false;
    }
    if (IsControl(c)) {
      why = "the name holds a control character";
      return false;
    }
  }
  if (characters > kRunNameMaxChars) {
    why = "the name is longer than " + std::to_string(kRunNameMaxChars) + " characters";
    return false;
  }
  return true;
}

std::string CleanRunName(const std::string& typed) {
  std::vector<std::string> kept;
  for (size_t at = 0, length = 0; at < typed.size(); at += length) {
    const uint32_t c = NextCharacter(typed, at, length);
    if (c != kNoCharacter && !IsControl(c)) kept.push_back(typed.substr(at, length));
  }
  size_t first = 0, last = kept.size();
  while (first < last && kept[first] == " ") first++;
  while (last > first && kept[last - 1] == " ") last--;
  std::string name;
  for (size_t i = first; i < last && i < first + kRunNameMaxChars; i++) name += kept[i];
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}
