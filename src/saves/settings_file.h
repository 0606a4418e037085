// The settings in force and the file they are kept in.
#pragma once
#include <string>

#include "saves/settings.h"

constexpr char kSettingsFileName[] = "settings.txt";

// The settings file in the kit's config folder for the game; "" when there is
// none, with the reason in `why`.
std::string SettingsPath(std::string& why);
// Reads the file at `path` and puts what it holds in force: a missing file,
// or "" for no file at all, means the defaults. Later saves go there, unless
// a regular file there could not be read: that is kept as it is.
void UseSettingsFile(const std::string& path, const std::string& whyNone = "");
// The file in use, "" for none.
const std::string& SettingsFile();

const Settings& SettingsInForce();
// What is in force from now on: the kit is handed its bindings and volumes.
// The bindings are the settings' own; the kit keeps a copy to read keys and
// buttons through.
void PutInForce(const Settings& settings);
// Writes the settings in force to the file, making its folder. On failure
// (or a file kept as it is) one line on stderr says why, and false; the game
// plays on with the settings in force.
bool SaveSettings();
