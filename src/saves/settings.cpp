#include "saves/settings.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/common/bindings.h"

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

// The settings so far, and the line that wrote each binding still as it was
// written (0: none).
struct Parsed {
  Settings s;
  int keyLines[kActionCount] = {};
  int buttonLines[kActionCount] = {};
};

std::string Binding(const char* prefix, int action, const char* value) {
  return prefix + std::string(kActionNames[action]) + " = " + value;
}

// Line `number` binds `action` to `value` by the kit's swap rule; "" when
// that undoes no earlier line, else which lines and what holds now.
std::string Bind(int (&values)[kActionCount], int (&lines)[kActionCount], int action, int value,
                 int number, const char* prefix, const char* (*name)(int)) {
  const int rewritten = values[action] != value ? lines[action] : 0;
  const int gave = platform_common::SwapBind(values, action, value);
  const int taken = gave >= 0 ? lines[gave] : 0;
  lines[action] = number;
  if (gave >= 0) lines[gave] = 0;
  if (!rewritten && !taken) return "";
  std::string said = rewritten && taken
                         ? "overrides lines " + std::to_string(std::min(rewritten, taken)) +
                               " and " + std::to_string(std::max(rewritten, taken))
                         : "overrides line " + std::to_string(rewritten + taken);
  said += "; now " + Binding(prefix, action, name(values[action]));
  if (gave >= 0) said += ", " + Binding(prefix, gave, name(values[gave]));
  return said;
}

std::string Ignored(const char* why) { return why ? std::string(why) + "; line ignored" : ""; }

// "" when the line was read as written, else what to say of it.
std::string ReadLine(const std::string& line, int number, Parsed& p) {
  if (static_cast<int>(line.size()) > kMaxSettingsLine) return Ignored("line too long");
  const size_t equals = line.find('=');
  if (equals == std::string::npos) return Ignored("no '='");
  const std::string name = Trimmed(line.substr(0, equals));
  const std::string value = Trimmed(line.substr(equals + 1));
  Settings& s = p.s;
  if (name == kMusic) return Ignored(ReadVolume(value, s.musicVolume));
  if (name == kEffects) return Ignored(ReadVolume(value, s.effectsVolume));
  if (name == kScreen) {
    if (value != kFull && value != kWindow) return Ignored("screen is full or window");
    s.fullScreen = value == kFull;
    return "";
  }
  if (const int action = ActionNamed(name, kKeyPrefix, kActionCount); action >= 0) {
    const int code = ScanCodeNamed(value.c_str());
    if (code == 0) return Ignored("no such key");
    if (KeptKey(code)) return Ignored("the game keeps that key for itself");
    return Bind(s.keys, p.keyLines, action, code, number, kKeyPrefix, ScanCodeName);
  }
  if (const int action = ActionNamed(name, kButtonPrefix, kActionCount);
      action >= 0 && DefaultButton(action) >= 0) {
    const int button = ButtonNamed(value);
    if (button < 0) return Ignored("no such button");
    // The actions no button does hold -1, which no button is.
    return Bind(s.buttons, p.buttonLines, action, button, number, kButtonPrefix, PadButtonName);
  }
  return Ignored("unknown setting");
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
  Parsed p{defaults};
  std::string line;
  for (int number = 1; std::getline(in, line); number++) {
    const std::string text = Trimmed(line);
    if (text.empty() || text[0] == '#') continue;
    const std::string said = ReadLine(line, number, p);
    if (!said.empty())
      std::fprintf(stderr, "morvane: %s:%d: %s\n", fileName.c_str(), number, said.c_str());
  }
  return p.s;
}

std::string FormatSettings(const Settings& s) {
  std::string text = "# MORVANE settings: name = value. Keys by SDL's names for them.\n";
  text += std::string(kMusic) + " = " + std::to_string(s.musicVolume) + "\n";
  text += std::string(kEffects) + " = " + std::to_string(s.effectsVolume) + "\n";
  text += std::string(kScreen) + " = " + (s.fullScreen ? kFull : kWindow) + "\n";
  for (int a = 0; a < kActionCount; a++)
    text += Binding(kKeyPrefix, a, ScanCodeName(s.keys[a])) + "\n";
  for (int a = kFirstButtonAction; a < kFirstButtonAction + kButtonActionCount; a++)
    text += Binding(kButtonPrefix, a, PadButtonName(s.buttons[a])) + "\n";
  return text;
}
