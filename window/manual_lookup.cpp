#include "window/manual_lookup.h"

#include <QFileInfo>

namespace vorn {

namespace {

QString WithSlash(QString folder) {
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

} // namespace

QStringList ManualFolders(const QString& programFolder) {
    QStringList folders;
    if (!programFolder.isEmpty()) {
        const QString program = WithSlash(programFolder);
        folders << program << program + QStringLiteral(VORN_MANUAL_INSTALLED_FROM_BIN "/");
    }
    folders << WithSlash(QStringLiteral(VORN_MANUAL_BUILD_DIR));
    return folders;
}

QString FindManual(const QStringList& folders) {
    for (const QString& folder : folders) {
        const QFileInfo manual(folder + QLatin1String(kManualName));
        if (manual.isFile())
            return manual.filePath();
    }
    return {};
}

} // namespace vorn
