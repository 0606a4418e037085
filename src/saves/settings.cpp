#include "saves/settings.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/common/bindings.h"
#include "platform/common/program_name.h"

namespace {

constexpr char kMusic[] = "music volume", kEffects[] = "effects volume", kScreen[] = "screen";
constexpr char kFull[] = "full", kWindow[] = "window";

constexpr char kBlanks[] = " \t\r";

// strchr alone would take a NUL for a blank: it finds the string's end.
bool IsBlank(int c) { return c != 0 && std::strchr(kBlanks, c) != nullptr; }

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The action a name follows `prefix` for, -1 when none.
int ActionNamed(const std::string& name, const char* prefix) {
  if (name.rfind(prefix, 0) != 0) return -1;
  for (int a = 0; a < kActionCount; a++)
    if (name.compare(std::strlen(prefix), std::string::npos, kActionNames[a]) == 0) return a;
  return -1;
}

// How the file names one kind of binding, and the rule that binds it.
struct BindingKind {
  const char* prefix;
  int (*bind)(Bindings&, int action, int value);
  int (*bound)(const Bindings&, int action);
  const char* (*name)(int value);
};
const BindingKind kKeys = {
    "key ", BindKey, [](const Bindings& b, int action) { return b.keys[action]; }, ScanCodeName};
const BindingKind kButtons = {"button ", BindButton,
                              [](const Bindings& b, int action) { return b.button(action); },
                              PadButtonName};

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

// The file's lines in bounded pieces: no more than kMaxSettingsBytes of it
// is read, and of a line only what follows its leading blanks, up to one
// character past kMaxSettingsLine, is kept.
class LineReader {
 public:
  struct Line {
    std::string text;  // without the leading blanks
    size_t length = 0;
  };
  explicit LineReader(std::istream& in) : in_(in) {}

  // False when no line is left. A line the byte cap cuts short goes with the
  // rest, unread, unless it is already too long.
  bool Next(Line& line) {
    line = Line();
    for (;;) {
      if (left_ == 0 && in_.peek() != std::istream::traits_type::eof()) {
        cut_ = true;
        return line.length > kMaxSettingsLine;
      }
      const std::istream::int_type c = in_.get();
      if (c == std::istream::traits_type::eof()) return line.length > 0;
      left_--;
      if (c == '\n') return true;
      line.length++;
      const bool leading = line.text.empty() && IsBlank(c);
      if (!leading && line.text.size() <= kMaxSettingsLine) line.text += static_cast<char>(c);
    }
  }
  // True when the file went on past kMaxSettingsBytes.
  bool Cut() const { return cut_; }

 private:
  std::istream& in_;
  size_t left_ = kMaxSettingsBytes;
  bool cut_ = false;
};

// One line on stderr for each line not read as written, up to
// kMaxSettingsMessages, then how many more there were.
class Messages {
 public:
  explicit Messages(const std::string& fileName) : file_(fileName) {}
  void Say(int number, const std::string& what) {
    if (count_++ < kMaxSettingsMessages) SayLine("%s:%d: %s", file_.c_str(), number, what.c_str());
  }
  void End(bool cut) const {
    if (count_ > kMaxSettingsMessages)
      SayLine("%s: and %d more, not shown", file_.c_str(), count_ - kMaxSettingsMessages);
    if (cut)
      SayLine("%s: longer than %zu bytes; the rest is ignored", file_.c_str(), kMaxSettingsBytes);
  }

 private:
  const std::string& file_;
  int count_ = 0;
};

// The settings so far, and the line that wrote each binding still as it was
// written (0: none).
struct Parsed {
  Settings s;
  int keyLines[kActionCount] = {};
  int buttonLines[kActionCount] = {};
};

// `action`'s line as the file writes it.
std::string Binding(const BindingKind& kind, const Bindings& b, int action) {
  return kind.prefix + std::string(kActionNames[action]) + " = " + kind.name(kind.bound(b, action));
}

// Line `number` binds `action` to `value`, which the rule takes; "" when
// that undoes no earlier line, else which lines and what holds now.
std::string Bind(const BindingKind& kind, Bindings& b, int (&lines)[kActionCount], int action,
                 int value, int number) {
  const int rewritten = kind.bound(b, action) != value ? lines[action] : 0;
  const int gave = kind.bind(b, action, value);
  const int taken = gave >= 0 ? lines[gave] : 0;
  lines[action] = number;
  if (gave >= 0) lines[gave] = 0;
  if (!rewritten && !taken) return "";
  std::string said = rewritten && taken
                         ? "overrides lines " + std::to_string(std::min(rewritten, taken)) +
                               " and " + std::to_string(std::max(rewritten, taken))
                         : "overrides line " + std::to_string(rewritten + taken);
  said += "; now " + Binding(kind, b, action);
  if (gave >= 0) said += ", " + Binding(kind, b, gave);
  return said;
}

std::string Ignored(const char* why) { return why ? std::string(why) + "; line ignored" : ""; }

// "" when the line was read as written, else what to say of it.
std::string ReadLine(const LineReader::Line& line, int number, Parsed& p) {
  if (line.length > kMaxSettingsLine) return Ignored("line too long");
  if (line.text.find('\0') != std::string::npos) return Ignored("a NUL byte in the line");
  const size_t equals = line.text.find('=');
  if (equals == std::string::npos) return Ignored("no '='");
  const std::string name = Trimmed(line.text.substr(0, equals));
  const std::string value = Trimmed(line.text.substr(equals + 1));
  Settings& s = p.s;
  if (name == kMusic) return Ignored(ReadVolume(value, s.musicVolume));
  if (name == kEffects) return Ignored(ReadVolume(value, s.effectsVolume));
  if (name == kScreen) {
    if (value != kFull && value != kWindow) return Ignored("screen is full or window");
    s.fullScreen = value == kFull;
    return "";
  }
  if (const int action = ActionNamed(name, kKeys.prefix); action >= 0) {
    const int code = ScanCodeNamed(value.c_str());
    if (KeptKey(code)) return Ignored("the game keeps that key for itself");
    if (!KeyBindable(code)) return Ignored("no such key");
    return Bind(kKeys, s.bindings, p.keyLines, action, code, number);
  }
  if (const int action = ActionNamed(name, kButtons.prefix);
      action >= 0 && IsButtonAction(action)) {
    const int button = ButtonNamed(value);
    if (button < 0) return Ignored("no such button");
    return Bind(kButtons, s.bindings, p.buttonLines, action, button, number);
  }
  return Ignored("unknown setting");
}

}  // namespace

Settings DefaultSettings() { return Settings(); }

bool operator==(const Settings& a, const Settings& b) {
  return a.musicVolume == b.musicVolume && a.effectsVolume == b.effectsVolume &&
         a.fullScreen == b.fullScreen && a.bindings == b.bindings;
}

Settings ParseSettings(std::istream& in, const std::string& fileName, const Settings& defaults) {
  Parsed p{defaults};
  Messages messages(fileName);
  LineReader lines(in);
  LineReader::Line line;
  for (int number = 1; lines.Next(line); number++) {
    if (line.text.empty() || line.text[0] == '#') continue;
    const std::string said = ReadLine(line, number, p);
    if (!said.empty()) messages.Say(number, said);
  }
  messages.End(lines.Cut());
  return p.s;
}

std::string FormatSettings(const Settings& s) {
  std::string text = "# MORVANE settings: name = value. Keys by SDL's names for them.\n";
  text += std::string(kMusic) + " = " + std::to_string(s.musicVolume) + "\n";
  text += std::string(kEffects) + " = " + std::to_string(s.effectsVolume) + "\n";
  text += std::string(kScreen) + " = " + (s.fullScreen ? kFull : kWindow) + "\n";
  for (int a = 0; a < kActionCount; a++) text += Binding(kKeys, s.bindings, a) + "\n";
  for (int a = kFirstButtonAction; a < kFirstButtonAction + kButtonActionCount; a++)
    text += Binding(kButtons, s.bindings, a) + "\n";
  return text;
}
