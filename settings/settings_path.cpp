#include "settings/settings_path.h"

#include <system_error>

#include <QStandardPaths>
#include <QString>

namespace vorn {

namespace {

constexpr char kMakerFolder[] = "Halvern";
constexpr char kFileName[] = "Vorn.ini";

} // namespace

std::filesystem::path SettingsFilePath(const QString& platformFolder) {
    if (platformFolder.isEmpty())
        return {};
    return ConfigurationFolder(std::filesystem::path(platformFolder.toStdU16String())) /
           kMakerFolder / kFileName;
}

std::filesystem::path SettingsFilePath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // Qt's test mode gives a folder of its own, which stands for the user's
    // configuration folder on every system: nothing leaves it.
    if (QStandardPaths::isTestModeEnabled() && !folder.isEmpty())
        return std::filesystem::path(folder.toStdU16String()) / kMakerFolder / kFileName;
    return SettingsFilePath(folder);
}

void CreateSettingsFolder(const std::filesystem::path& settingsFile) {
    if (!settingsFile.has_parent_path())
        return;
    std::error_code ignored;
    std::filesystem::create_directories(settingsFile.parent_path(), ignored);
}

} // namespace vorn
