// The player's settings and their file: `name = value` lines a person can
// read and edit, keys by SDL's names for them so one file serves every
// keyboard layout.
#pragma once
#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>

#include "platform/common/bindings.h"
#include "platform/platform.h"

struct Settings {
  int32_t musicVolume = kFullVolume;
  int32_t effectsVolume = kFullVolume;
  bool fullScreen = true;
  Bindings bindings = DefaultBindings();
};

// How the file and the options page name each action.
inline constexpr const char* kActionNames[kActionCount] = {"up",   "down", "left",         "right",
                                                           "fire", "bomb", "fast forward", "pause"};
// Longer lines are not read: no setting needs a fraction of this.
constexpr size_t kMaxSettingsLine = 200;
// A settings file is a few hundred bytes; past this much the rest is ignored.
constexpr size_t kMaxSettingsBytes = 64 * 1024;
// Lines said on stderr for one file; the rest are only counted.
constexpr int kMaxSettingsMessages = 20;

// The default keys and buttons, full volumes, full screen.
Settings DefaultSettings();
bool operator==(const Settings& a, const Settings& b);

// Lines over `defaults`, in file order, each key or button line bound by
// BindKey or BindButton, as the options page would have. Blank
// lines and lines starting with '#' are skipped; any other line that cannot
// be read is skipped with one line on stderr naming `fileName`, the line's
// number and why, and a line undoing what an earlier one bound says so.
// Only kMaxSettingsBytes are read, at most kMaxSettingsLine + 1 of a line
// kept.
Settings ParseSettings(std::istream& in, const std::string& fileName, const Settings& defaults);
std::string FormatSettings(const Settings& settings);
