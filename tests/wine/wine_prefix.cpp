/*
 * Keeps a throwaway Wine installation in a temporary folder and runs Windows programs inside it.
 * The environment built here names that folder to both wine and wineserver, so starting, waiting
 * and killing all reach the same set of programs and leave the user's own prefix alone. Create()
 * has to succeed before programs are run or paths on the C: drive are read.
 */
#include "wine_prefix.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vorn::wine {

namespace {

// Wine's fonts as Debian installs them: Tahoma, the face of the dialogs.
constexpr const char* kWineFonts = "/usr/share/wine/fonts";

} // namespace

WinePrefix::WinePrefix() = default;

// The body runs before m_dir is destroyed, so the prefix's programs are told to end while their
// folder still exists.
WinePrefix::~WinePrefix() {
    desktop::RunIn(Environment(), QString(), QStringLiteral("wineserver"), {QStringLiteral("-k")});
}

QProcessEnvironment WinePrefix::Environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("WINEPREFIX"), m_dir.filePath(QStringLiteral("prefix")));
    env.insert(QStringLiteral("WINEDEBUG"), QStringLiteral("-all"));
    // No offer to install .NET or a browser engine, which nothing here uses.
    env.insert(QStringLiteral("WINEDLLOVERRIDES"), QStringLiteral("mscoree,mshtml="));
    env.insert(QStringLiteral("DISPLAY"), desktop::Display());
    return env;
}

std::optional<QString> WinePrefix::Create() {
    if (!m_dir.isValid())
        return QStringLiteral("no temporary folder for the prefix");
    const desktop::RunResult boot =
        Run({QStringLiteral("wineboot"), QStringLiteral("--init")}, desktop::milliseconds(120000));
    // wineboot can return while programs it started are still at work, hence the second wait with
    // its own two minutes. The exit code is not consulted; the windows folder is the proof.
    if (!boot.m_bFinished || !WaitForWindowsPrograms(desktop::milliseconds(120000)) ||
        !QFileInfo(DriveC(QStringLiteral("windows"))).isDir())
        return QStringLiteral("wineboot could not make the prefix");

    const QDir fonts(QString::fromLatin1(kWineFonts));
    for (const QString& name : fonts.entryList({QStringLiteral("tahoma*.ttf")}, QDir::Files)) {
        // A failed copy is ignored, and QFile::copy leaves a font that is already there as it is.
        QFile::copy(fonts.filePath(name), DriveC(QStringLiteral("windows/Fonts/") + name));
    }
    // Liberation Sans has Arial's measures; Wine uses it for Arial when told.
    const desktop::RunResult arial =
        Run({QStringLiteral("reg"), QStringLiteral("add"),
             QStringLiteral("HKCU\\Software\\Wine\\Fonts\\Replacements"), QStringLiteral("/v"),
             QStringLiteral("Arial"), QStringLiteral("/d"), QStringLiteral("Liberation Sans"),
             QStringLiteral("/f")});
    if (!arial.m_bFinished || arial.m_nExitCode != 0)
        return QStringLiteral("the font replacement for Arial could not be set");
    return std::nullopt;
}

desktop::RunResult WinePrefix::Run(const QStringList& args, desktop::milliseconds bound,
                                   const QString& folder) const {
    // Wine gives the Windows program the folder of the drive that this one
    // lies in.
    return desktop::RunIn(Environment(), folder.isEmpty() ? QString() : DriveC(folder),
                          QStringLiteral("wine"), args, bound);
}

// Standard error goes to the test's own, while standard output stays readable through the caller's
// process. True means that wine itself started, not that the Windows program has opened a window.
bool WinePrefix::Start(QProcess& process, const QStringList& args) const {
    process.setProcessEnvironment(Environment());
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QStringLiteral("wine"), args);
    return process.waitForStarted(static_cast<int>(desktop::kStartBound.count()));
}

bool WinePrefix::WaitForWindowsPrograms(desktop::milliseconds bound) const {
    const desktop::RunResult r = desktop::RunIn(
        Environment(), QString(), QStringLiteral("wineserver"), {QStringLiteral("-w")}, bound);
    return r.m_bFinished;
}

// "windows/Fonts" becomes prefix/drive_c/windows/Fonts below the temporary folder; an empty path
// gives drive_c without a trailing slash. Existence is not checked.
QString WinePrefix::DriveC(const QString& path) const {
    const QString root = m_dir.filePath(QStringLiteral("prefix/drive_c"));
    return path.isEmpty() ? root : root + QLatin1Char('/') + path;
}

QString WinePrefix::RoamingAppData() const {
    // The prefix has one user, named after the Unix user.
    const QDir users(DriveC(QStringLiteral("users")));
    // Public is passed over because it belongs to no single user; the result is empty when no
    // other folder holds AppData/Roaming.
    for (const QString& user : users.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString roaming = users.filePath(user + QStringLiteral("/AppData/Roaming"));
        if (user != QLatin1String("Public") && QFileInfo(roaming).isDir())
            return roaming;
    }
    return {};
}

} // namespace vorn::wine
