/*
 * Builds the settings file's path from the folder the platform names, and creates the folder that
 * holds it.
 */
#include "settings/settings_path.h"

#include <system_error>

namespace vorn {

namespace {

constexpr char kMakerFolder[] = "Halvern";
constexpr char kFileName[] = "Vorn.ini";

} // namespace

std::filesystem::path SettingsFileUnder(const std::filesystem::path& platformFolder) {
    // Joining the names to an empty folder would give a relative path, dependent on the working
    // directory.
    if (platformFolder.empty())
        return {};
    return os::ConfigurationFolder(platformFolder) / kMakerFolder / kFileName;
}

std::filesystem::path UserSettingsFilePath() {
    return SettingsFileUnder(os::PlatformSettingsFolder());
}

void CreateSettingsFolder(const std::filesystem::path& settingsFile) {
    if (!settingsFile.has_parent_path())
        return;
    std::error_code ignored;
    std::filesystem::create_directories(settingsFile.parent_path(), ignored);
}

} // namespace vorn
