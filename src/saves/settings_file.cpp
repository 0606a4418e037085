#include "saves/settings_file.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "saves/fresh_file.h"
#include "saves/regular_file.h"
#include "saves/save_notice.h"

namespace {

constexpr char kProgramName[] = "morvane";

struct InForce {
  Settings settings = DefaultSettings();
  std::string path, whyNone;
};

InForce& Current() {
  static InForce current;
  return current;
}

bool SaveFailed(const std::string& path, const std::string& why) {
  std::fprintf(stderr, "morvane: could not save the settings%s%s: %s\n", path.empty() ? "" : " to ",
               path.c_str(), why.c_str());
  ShowSaveFailure("the settings", why);
  return false;
}

}  // namespace

std::string SettingsPath(std::string& why) {
  const char* folder = UserConfigFolder(kProgramName);
  if (!folder) {
    why = FolderError();
    return "";
  }
  return std::string(folder) + kSettingsFileName;
}

void UseSettingsFile(const std::string& path, const std::string& whyNone) {
  Settings read = DefaultSettings();
  if (!path.empty()) {
    std::string why;
    const ReadOutcome outcome = ReadRegularFile(
        path, [&](std::istream& in) { read = ParseSettings(in, path, read); }, why);
    if (outcome == ReadOutcome::kRefused)
      std::fprintf(stderr, "morvane: could not read %s: %s\n", path.c_str(), why.c_str());
  }
  Current().path = path;
  Current().whyNone = whyNone;
  PutInForce(read);
}

const std::string& SettingsFile() { return Current().path; }
const Settings& SettingsInForce() { return Current().settings; }

void PutInForce(const Settings& settings) {
  Settings& s = Current().settings;
  s = settings;
  ResetBindings();
  for (int a = 0; a < kActionCount; a++) BindKey(a, settings.keys[a]);
  for (int a = 0; a < kActionCount; a++) BindButton(a, settings.buttons[a]);
  for (int a = 0; a < kActionCount; a++) s.keys[a] = BoundKey(a);
  for (int a = 0; a < kActionCount; a++) s.buttons[a] = BoundButton(a);
  SetMusicVolume(s.musicVolume);
  SetEffectsVolume(s.effectsVolume);
}

bool SaveSettings() {
  const InForce& c = Current();
  if (c.path.empty())
    return SaveFailed("", c.whyNone.empty() ? "no folder for them is known" : c.whyNone);
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::path(c.path).parent_path();
  std::filesystem::create_directories(folder, error);
  if (error) return SaveFailed(c.path, error.message());
  FreshFile file(c.path);
  const std::string text = FormatSettings(c.settings);
  if (!file.Write(text.data(), text.size()) || !file.CanReplace() || !file.Replace())
    return SaveFailed(c.path, file.why());
  SyncFolderOf(c.path);
  return true;
}
