#include "settings/qt_settings_path.h"

#include <QStandardPaths>
#include <QString>

#include "settings/settings_path.h"

namespace vorn {

std::filesystem::path SettingsFilePath(const QString& platformFolder) {
    if (platformFolder.isEmpty())
        return {};
    return SettingsFileUnder(std::filesystem::path(platformFolder.toStdU16String()));
}

std::filesystem::path SettingsFilePath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // Qt's test mode gives a folder of its own, which stands for the user's
    // configuration folder on every system: nothing leaves it.
    if (QStandardPaths::isTestModeEnabled() && !folder.isEmpty())
        return std::filesystem::path(folder.toStdU16String()) / "Halvern" / "Vorn.ini";
    return SettingsFilePath(folder);
}

} // namespace vorn
