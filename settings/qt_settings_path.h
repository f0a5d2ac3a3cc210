#pragma once
// The settings file as the window finds it, through Qt: the folder that
// QStandardPaths names, or in Qt's test mode the test folder that Qt gives
// on every system, so that no test reaches the user's real settings. Outside
// the test mode it is the file that UserSettingsFilePath()
// (settings/settings_path.h) names without Qt, for the command line.

#include <filesystem>

class QString;

namespace vorn {

// SettingsFileUnder for a folder that Qt named.
std::filesystem::path SettingsFilePath(const QString& platformFolder);

// The settings file under the platform's folder for it
// (QStandardPaths::GenericConfigLocation); in Qt's test mode, in the test
// folder that Qt gives on every system.
std::filesystem::path SettingsFilePath();

} // namespace vorn
