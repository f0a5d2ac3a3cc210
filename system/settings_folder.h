#pragma once
// The folder that the system names for a user's settings, in which the
// calculator keeps "Halvern/Vorn.ini" (settings/settings_path.h): on POSIX
// systems $XDG_CONFIG_HOME, else ~/.config; on Windows the roaming
// application data, found beside the local one that the system names
// (settings_folder_posix.cpp, settings_folder_windows.cpp).

#include <filesystem>

namespace vorn::os {

// The folder that the platform names for per-user settings, as Qt's
// QStandardPaths::GenericConfigLocation names it: $XDG_CONFIG_HOME, else
// $HOME/.config; on Windows the local application data. Empty when unknown.
std::filesystem::path PlatformSettingsFolder();

// The folder of the user's own configuration, in which "Halvern\Vorn.ini"
// lies, from the folder that the platform names.
std::filesystem::path ConfigurationFolder(const std::filesystem::path& platformFolder);

} // namespace vorn::os
