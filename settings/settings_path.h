#pragma once
// Where the settings file lives: the folder "Halvern" in the user's
// configuration folder, and there "Vorn.ini". On Linux that folder is
// $XDG_CONFIG_HOME (by default ~/.config); on Windows it is the roaming
// application data (%APPDATA%, C:\Users\<user>\AppData\Roaming), found
// beside the local one that the system names, so that the file follows the
// user from machine to machine as it always has.
//
//   start-up: SettingsFilePath() -> CreateSettingsFolder -> SettingsFile
//
// settings_path_posix.cpp and settings_path_windows.cpp say which folder
// that is; the rest is common.

#include <filesystem>

class QString;

namespace vorn {

// The settings file under the folder that the platform names for per-user
// settings: the configuration folder itself on POSIX systems; on Windows the
// local application data, whose sibling "Roaming" holds the file. An empty
// path when the folder is unknown (empty), so that reads give defaults and
// writes fail.
std::filesystem::path SettingsFilePath(const QString& platformFolder);

// The settings file under the platform's folder for it
// (QStandardPaths::GenericConfigLocation); in Qt's test mode, in the test
// folder that Qt gives on every system.
std::filesystem::path SettingsFilePath();

// Creates the file's folder and any missing parents. Silent: when it fails,
// reads of the file give defaults and writes fail.
void CreateSettingsFolder(const std::filesystem::path& settingsFile);

// The folder of the user's own configuration, in which "Halvern\Vorn.ini"
// lies, from the folder that the platform names.
std::filesystem::path ConfigurationFolder(const std::filesystem::path& platformFolder);

} // namespace vorn
