/*
 * Keeps one process-wide record of the settings in force, the path they are saved to, and why
 * there is no path or why the file there was left unread. UseSettingsFile parses the file over the
 * defaults with ParseSettings, stores the path and reasons, then calls PutInForce, which hands
 * bindings and volumes to the kit. SaveSettings later writes FormatSettings' text to that same
 * path through FreshFile. It refuses when no path is known, or when a regular file there was
 * refused at the start.
 */
#include "saves/settings_file.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/common/program_name.h"
#include "platform/file_system.h"
#include "saves/fresh_file.h"
#include "saves/save_notice.h"

namespace {

struct InForce {
  Settings settings = DefaultSettings();
  // `whyNone` is the reason handed in with an empty path; SaveSettings repeats it when asked to
  // save.
  std::string path, whyNone;
  // Why the file there was not read, when it is a regular file: it may hold
  // the player's settings, so it is never replaced. "" for none.
  std::string whyUnread;
};

InForce& Current() {
  // A function-local static, so it is built with DefaultSettings on first use, whichever call
  // comes first.
  static InForce current;
  return current;
}

// Always false, so callers can end with `return SaveFailed(...)`; an empty path drops the " to "
// from the message.
bool SaveFailed(const std::string& path, const std::string& why) {
  SayLine("could not save the settings%s%s: %s", path.empty() ? "" : " to ", path.c_str(),
          why.c_str());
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
  std::string whyUnread;
  if (!path.empty()) {
    std::string why;
    const file_system::ReadOutcome outcome = file_system::ReadRegularFile(
        path, [&](std::istream& in) { read = ParseSettings(in, path, read); }, why);
    // Only a refused read is reported; for any other outcome `read` keeps whatever ParseSettings
    // left, or the defaults if it never ran.
    if (outcome == file_system::ReadOutcome::kRefused) {
      SayLine("could not read %s: %s", path.c_str(), why.c_str());
      std::error_code error;
      // Only a regular file blocks later saves; an unreadable folder or other object there does
      // not, and an is_regular_file error counts as not regular.
      if (std::filesystem::is_regular_file(std::filesystem::u8path(path), error)) whyUnread = why;
    }
  }
  Current().path = path;
  Current().whyNone = whyNone;
  Current().whyUnread = whyUnread;
  PutInForce(read);
}

const std::string& SettingsFile() { return Current().path; }
const Settings& SettingsInForce() { return Current().settings; }

void PutInForce(const Settings& settings) {
  // Stored first so SettingsInForce already returns the new values while the kit is updated.
  Current().settings = settings;
  UseBindings(settings.bindings);
  SetMusicVolume(settings.musicVolume);
  SetEffectsVolume(settings.effectsVolume);
}

bool SaveSettings() {
  const InForce& c = Current();
  if (c.path.empty())
    return SaveFailed("", c.whyNone.empty() ? "no folder for them is known" : c.whyNone);
  if (!c.whyUnread.empty())
    return SaveFailed(c.path, "it could not be read at the start (" + c.whyUnread +
                                  ") and is kept as it is; the settings chosen hold until the "
                                  "game ends");
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::u8path(c.path).parent_path();
  // An already existing folder is no error; only a failure to make it stops the save.
  std::filesystem::create_directories(folder, error);
  if (error) return SaveFailed(c.path, error.message());
  FreshFile file(c.path);
  const std::string text = FormatSettings(c.settings);
  // Stops at the first step that fails, so a short write never reaches Replace and the old file
  // stays.
  if (!file.Write(text.data(), text.size()) || !file.CanReplace() || !file.Replace())
    return SaveFailed(c.path, file.why());
  // Done only after Replace succeeds, so the new name is also recorded in the folder.
  file_system::SyncFolderOf(c.path);
  return true;
}
