/*
 * Builds the ordered list of folders and takes the manual from the first that has it; the build's
 * two paths are compiled in, so only the program's folder varies at run time.
 */
#include "window/manual_lookup.h"

#include <QFileInfo>

namespace vorn {

namespace {

// Paths are joined by plain concatenation, so a folder needs its slash; an empty one stays empty,
// since a lone "/" would name the root.
QString WithSlash(QString folder) {
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

} // namespace

QStringList ManualFolders(const QString& programFolder) {
    // Empty where the build has no such place (a Windows program).
    const QString installedFromProgram = QStringLiteral(VORN_MANUAL_INSTALLED_FROM_BIN);
    const QString buildFolder = QStringLiteral(VORN_MANUAL_BUILD_DIR);
    QStringList folders;
    if (!programFolder.isEmpty()) {
        const QString program = WithSlash(programFolder);
        folders << program;
        if (!installedFromProgram.isEmpty())
            folders << WithSlash(program + installedFromProgram);
    }
    if (!buildFolder.isEmpty())
        folders << WithSlash(buildFolder);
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
