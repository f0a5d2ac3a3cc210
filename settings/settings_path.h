#pragma once
// Where the settings file lives: the folder "Halvern" in the user's
// configuration folder, and there "Vorn.ini". On Linux that folder is
// $XDG_CONFIG_HOME (by default ~/.config); on Windows it is the roaming
// application data (%APPDATA%, C:\Users\<user>\AppData\Roaming), found
// beside the local one that the system names, so that the file follows the
// user from machine to machine as it always has.
//
//   start-up: SettingsFilePath() (settings/qt_settings_path.h, the window)
//             or UserSettingsFilePath() (the command line, without Qt)
//             -> CreateSettingsFolder -> SettingsFile
//
// The system layer says which folder that is (system/settings_folder.h);
// the rest is common. Plain C++: the command line reads the file
// without Qt, and a test holds this lookup to Qt's.

#include <filesystem>

#include "system/settings_folder.h"

namespace vorn {

// The settings file under the folder that the platform names for per-user
// settings: the configuration folder itself on POSIX systems; on Windows the
// local application data, whose sibling "Roaming" holds the file. An empty
// path when the folder is unknown (empty), so that reads give defaults and
// writes fail.
std::filesystem::path SettingsFileUnder(const std::filesystem::path& platformFolder);

// The settings file of this user: SettingsFileUnder(os::PlatformSettingsFolder()).
std::filesystem::path UserSettingsFilePath();

// Creates the file's folder and any missing parents. Silent: when it fails,
// reads of the file give defaults and writes fail.
void CreateSettingsFolder(const std::filesystem::path& settingsFile);

} // namespace vorn
