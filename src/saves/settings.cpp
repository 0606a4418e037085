#include "saves/settings.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr char kMusic[] = "music volume", kEffects[] = "effects volume", kScreen[] = "screen";
constexpr char kKeyPrefix[] = "key ", kButtonPrefix[] = "button ";
constexpr char kFull[] = "full", kWindow[] = "window";

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The action a name follows `prefix` for, -1 when none.
int ActionNamed(const std::string& name, const char* prefix, int count) {
  if (name.rfind(prefix, 0) != 0) return -1;
  for (int a = 0; a < count; a++)
    if (name.compare(std::strlen(prefix), std::string::npos, kActionNames[a]) == 0) return a;
  return -1;
}

int ButtonNamed(const std::string& name) {
  for (int b = 0; b < kButtonCount; b++)
    if (name == PadButtonName(b)) return b;
  return -1;
}

const char* ReadVolume(const std::string& value, int32_t& volume) {
  const size_t digits = value.rfind('-', 0) == 0 ? 1 : 0;
  if (value.size() == digits || value.size() > 9 ||
      value.find_first_not_of("0123456789", digits) != std::string::npos)
    return "not a whole number";
  const long level = std::strtol(value.c_str(), nullptr, 10);
  if (level < 0 || level > kFullVolume) return "out of range 0-10";
  volume = static_cast<int32_t>(level);
  return nullptr;
}

// nullptr when the line was read into `s`, else why not.
const char* ReadLine(const std::string& line, Settings& s) {
  if (static_cast<int>(line.size()) > kMaxSettingsLine) return "line too long";
  const size_t equals = line.find('=');
  if (equals == std::string::npos) return "no '='";
  const std::string name = Trimmed(line.substr(0, equals));
  const std::string value = Trimmed(line.substr(equals + 1));
  if (name == kMusic) return ReadVolume(value, s.musicVolume);
  if (name == kEffects) return ReadVolume(value, s.effectsVolume);
  if (name == kScreen) {
    if (value != kFull && value != kWindow) return "screen is full or window";
    s.fullScreen = value == kFull;
    return nullptr;
  }
  if (const int action = ActionNamed(name, kKeyPrefix, kActionCount); action >= 0) {
    const int code = ScanCodeNamed(value.c_str());
    if (code == 0) return "no such key";
    if (KeptKey(code)) return "the game keeps that key for itself";
    s.keys[action] = code;
    return nullptr;
  }
  if (const int action = ActionNamed(name, kButtonPrefix, kActionCount);
      action >= 0 && DefaultButton(action) >= 0) {
    const int button = ButtonNamed(value);
    if (button < 0) return "no such button";
    s.buttons[action] = button;
    return nullptr;
  }
  return "unknown setting";
}

}  // namespace

Settings DefaultSettings() {
  Settings s;
  for (int a = 0; a < kActionCount; a++) s.keys[a] = DefaultKey(a);
  for (int a = 0; a < kActionCount; a++) s.buttons[a] = DefaultButton(a);
  return s;
}

bool operator==(const Settings& a, const Settings& b) {
  return a.musicVolume == b.musicVolume && a.effectsVolume == b.effectsVolume &&
         a.fullScreen == b.fullScreen && std::memcmp(a.keys, b.keys, sizeof a.keys) == 0 &&
         std::memcmp(a.buttons, b.buttons, sizeof a.buttons) == 0;
}

Settings ParseSettings(std::istream& in, const std::string& fileName, const Settings& defaults) {
  Settings s = defaults;
  std::string line;
  for (int number = 1; std::getline(in, line); number++) {
    const std::string text = Trimmed(line);
    if (text.empty() || text[0] == '#') continue;
    if (const char* why = ReadLine(line, s))
      std::fprintf(stderr, "morvane: %s:%d: %s; line ignored\n", fileName.c_str(), number, why);
  }
  return s;
}

std::string FormatSettings(const Settings& s) {
  std::string text = "# MORVANE settings: name = value. Keys by SDL's names for them.\n";
  text += std::string(kMusic) + " = " + std::to_string(s.musicVolume) + "\n";
  text += std::string(kEffects) + " = " + std::to_string(s.effectsVolume) + "\n";
  text += std::string(kScreen) + " = " + (s.fullScreen ? kFull : kWindow) + "\n";
  for (int a = 0; a < kActionCount; a++)
    text += kKeyPrefix + std::string(kActionNames[a]) + " = " + ScanCodeName(s.keys[a]) + "\n";
  for (int a = kFirstButtonAction; a < kFirstButtonAction + kButtonActionCount; a++)
    text +=
        kButtonPrefix + std::string(kActionNames[a]) + " = " + PadButtonName(s.buttons[a]) + "\n";
  return text;
}
