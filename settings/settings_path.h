#pragma once
// Where the settings file lives: the folder "Halvern" in the user's
// configuration folder (Linux: $XDG_CONFIG_HOME, by default ~/.config;
// Windows: the roaming application data), and there "Vorn.ini".
//
//   start-up: SettingsFilePath() -> CreateSettingsFolder -> SettingsFile

#include <filesystem>

class QString;

namespace vorn {

// The settings file under the given configuration folder; an empty path when
// the folder is unknown (empty), so that reads give defaults and writes fail.
std::filesystem::path SettingsFilePath(const QString& configFolder);

// The settings file under the platform's per-user configuration folder
// (QStandardPaths::GenericConfigLocation, which Qt's test mode redirects).
std::filesystem::path SettingsFilePath();

// Creates the file's folder and any missing parents. Silent: when it fails,
// reads of the file give defaults and writes fail.
void CreateSettingsFolder(const std::filesystem::path& settingsFile);

} // namespace vorn
