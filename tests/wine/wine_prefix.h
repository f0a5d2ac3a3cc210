#pragma once
// A Windows user's world of the test's own: a fresh Wine prefix, in which
// Windows programs are run on the test's X server, and whose C: drive the
// test reads as files.
//
//   WinePrefix (wineboot) -> fonts every Windows has -> Run(installer /S)
//   -> WaitForWindowsPrograms -> files and registry checked -> ~WinePrefix
//   (every program of the prefix ended, the folder removed)

#include <optional>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "x_display.h"

namespace vorn::wine {

class WinePrefix {
public:
    WinePrefix();
    ~WinePrefix();
    WinePrefix(const WinePrefix&) = delete;
    WinePrefix& operator=(const WinePrefix&) = delete;

    // Makes the prefix and gives it Tahoma and Arial, which every Windows
    // has and Debian's Wine lacks; the reason when it could not.
    std::optional<QString> Create();

    // A Windows program (or Wine's own: reg, cmd) to its end, in the given
    // folder of the C: drive when one is named.
    desktop::RunResult Run(const QStringList& args,
                           desktop::milliseconds bound = desktop::kActionBound,
                           const QString& folder = QString()) const;
    // A Windows program started and left running.
    bool Start(QProcess& process, const QStringList& args) const;
    // Until every program of the prefix has ended (an uninstaller goes on
    // in a copy of itself).
    bool WaitForWindowsPrograms(desktop::milliseconds bound) const;

    // The Unix path of a path on the prefix's C: drive ("Program Files/...").
    QString DriveC(const QString& path = QString()) const;
    // The roaming application data of the prefix's user.
    QString RoamingAppData() const;

private:
    QProcessEnvironment Environment() const;

    QTemporaryDir m_dir;
};

} // namespace vorn::wine
